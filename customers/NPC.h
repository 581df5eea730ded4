#pragma once
// A customer: walks to a window spot and looks into the shop, waits up to 10 s for it to open,
// then claims the slot chooser; with slots reserved it walks in, takes each item off its shelf
// into its basket and goes to pay; otherwise it leaves with a message. Leaving customers are
// tagged "deathNPC" and removed by the exit trigger, or on arriving at the exit when no trigger
// took them. Customers are never saved: a scene load discards them.
#include <string>
#include <vector>

#include "customers/BasketList.h"
#include "engine/core/Engine.h"
#include "shop_state/Money.h"

namespace eng {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace eng

class SideCashier;
class SlotData;
class VendingMachineData;

class NPC : public eng::Behaviour<NPC> {
 public:
  static constexpr float kArrival = 0.3f;      // metres, straight line to the target
  static constexpr float kWindowWait = 10.0f;  // for the shop to open
  static constexpr float kLookSeconds = 10.0f;
  static constexpr float kSettle = 0.1f;
  static constexpr float kShelfPause = 2.0f;
  // A walk that has not arrived by then gives up: nobody stands for ever at a target that no
  // path reaches (a unit parked while it is moved, an exit cut off).
  static constexpr float kWalkLimit = 60.0f;
  static constexpr const char* kEmptyShop = "The shop is empty! No items to buy.";
  static constexpr const char* kClosedShop = "The shop is closed! I come back later.";
  static constexpr const char* kPricy =
      "I see pricy items here, sorry but I come back later when you set cheaper prices!";

  bool comingOther = false;  // came from spawn point 1: window spots 7 and 8
  int customerId = 0;        // written on the template by the spawner, for the harness
  eng::Ref<eng::Animator> npcAnimator;
  eng::Ref<eng::NavMeshAgent> aiPath;
  int HowMuchWeNeed = 0;
  int HowMuchWeGot = 0;
  bool unsatisfied = false;
  eng::ObjRef MiddlePoint;
  float ObjectDistance = 0.0f;
  std::vector<eng::Ref<SlotData>> ourDesire;
  eng::Ref<SlotData> currentItem;
  eng::ObjRef currentItemOut;
  eng::ObjRef NPC_Hand;
  eng::ObjRef Basket;
  std::vector<eng::ObjRef> basketSlotsLowTier;
  std::vector<eng::ObjRef> basketSlotsHighTier;
  int TierType = 0;
  eng::ObjRef spawnPoint;
  BasketList myBasketItems;
  eng::Ref<SlotData> pricySlot;
  std::string pricyItemId;  // the item of pricySlot when it was skipped: the review names it
  eng::Ref<eng::AudioSource> mySound;
  eng::Ref<NPC> myNPC;
  bool blockMe = false;
  std::vector<eng::Ref<SlotData>> shopitemsToRemove;
  eng::RoutineId getItemRoutine = 0;
  eng::ObjRef Bag;                          // carried once paid; put away while buying at a machine
  eng::Ref<SideCashier> currentSideCashier;  // where it pays, or queues to pay
  money::Cents automaticValue = 0;          // the side cashier's running sum of its sale

  // The vending visit (NPCVending.cpp): the machine claimed, the busy one waited for, the claimed
  // one's stand point, the shopping bag put away while buying.
  eng::Ref<VendingMachineData> vendingMachineDataLocal;
  eng::Ref<VendingMachineData> vendingMachineDataOccupied;
  eng::ObjRef vendingTransform;
  static constexpr float kBuySeconds = 7.0f;
  static constexpr int kSideSpots = 3;

  // What the customer is doing, for the harness: "toWindow", "atWindow", "looking", "waiting",
  // "shopping", "picking", "toCheckout", "toQueue", "atQueue" (at its spot, not yet in the queue),
  // "queued", "toCounter", "layingOut", "atCounter", "paying", "toSideCashier", "sideQueue",
  // "sideServed", "toVending", "waitingVending", "atVending", "buying", "leaving".
  std::string phase = "created";
  bool counted = false;  // in ShopVariable::CurrentPeopleInside

  // The main register.
  eng::ObjRef actualTarget;             // the claimed queue spot
  eng::ObjRef currentWait;              // the same spot, freed when called
  bool iAmWaiting = false;              // joined the queue
  bool iAmHandled = false;              // called to the counter
  std::vector<eng::ObjRef> occupiedTransforms;  // counter spots its items lie on
  eng::ObjRef BankCard;
  eng::ObjRef CashHandy;
  eng::ObjRef BankGlow;
  eng::ObjRef CashGlow;
  std::string OptimizedLight;           // the highlight profile of its checkout items

  void Kill();
  void NPCKiller() { Kill(); }
  void GetItem();
  // The end of the shopping walk: to the register or to a side cashier.
  void GoToCheckout();
  // A served customer buys at a free machine (or waits for a busy one) before it leaves.
  void GoVending();
  // Called to the counter: walks to the unpack zone and lays its items out.
  void ContinueToPackOut();
  // The sale is done: to a vending machine when one stands, else out by the exit.
  void LeaveAfterSale();
  void ShowCard();
  void ShowCash();
  eng::Routine ShowMyCard();
  eng::Routine ShowMyCash();
  // Arrived: within kArrival of the agent's target (false without one).
  bool Arrived() const;

  void Start() override;
  void Update() override;
  // A customer that goes while holding reservations or a place among those inside gives them back.
  void OnDestroy() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine CheckTheShop();
  eng::Routine Leave();
  eng::Routine GetItems();
  eng::Routine PayNothing();
  eng::Routine GoToVending();
  bool ClaimOne();
  void Claim(VendingMachineData& machine);
  void ReleaseVending();
  void LeaveByExit();
  void StandStill();
  eng::Routine WaitAtMain();
  eng::Routine Continue();
  eng::Routine ShowProp(eng::ObjRef prop);
  void FaceCashier();
  void LayOut(eng::GameObject& item, eng::GameObject& spot);
  void SetTarget(eng::ObjRef target);
  bool HasTarget() const;
  void FaceWindow();
  void Take(SlotData& slot);
  void Release(SlotData& slot);
  void WalkOut();
  // At a side cashier: claim one or queue at the first, be served, leave.
  eng::Routine FindSide();
  eng::Routine ContinueEmployee();
  eng::Routine KillCashier();
  void ClaimSide(SideCashier& station);
  bool AtSideCashier() const;
  void FinishEmployeeSale(SideCashier& station, money::Cents markup);
  int WindowSpot() const;
};
