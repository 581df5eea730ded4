#pragma once
// A side-cashier station: a second register whose employee serves customers without the player.
// It is placed, restored, moved and destroyed like a shelf unit, its keys prefixed by UniqueID.
// One customer at a time holds it (Occupied, claimant) from its claim to the end of its sale;
// the rest queue at its wait spots.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class NPC;
class SideCashierNPC;

class SideCashier : public eng::Behaviour<SideCashier> {
 public:
  static constexpr float kShrinkSeconds = 0.6f;
  static constexpr const char* kCloseShopToMove = "CLOSE SHOP TO MOVE CASHIER!";
  static constexpr const char* kDestroyed = "CASHIER DESTROYED";
  static constexpr const char* kInUse = "THIS CASHIER IS IN USE CURRENTLY!";

  bool Occupied = false;
  std::vector<eng::ObjRef> EmployeeItem;     // the items of the customer being served
  std::vector<eng::ObjRef> WaitPoints;       // where customers queue while it is taken
  std::vector<eng::ObjRef> ItemEmployeeSlot; // bagging spots, each with an Occupy
  eng::ObjRef CustomerBasketParent;
  eng::Ref<SideCashierNPC> currentEmployee;  // set by the employee on its first frame
  eng::ObjRef arriveWaypoint;                // where the served customer stands
  bool Instiated = false;                    // placed now (register) or recreated (restore)
  std::string UniqueID;
  eng::ObjRef myType;  // the placement-ghost template; its name is the saved type

  eng::Ref<NPC> claimant;  // the customer holding the station
  int scanned = 0;         // items of the sale in progress scanned so far

  void Claim(NPC& customer);
  // The sale's end, or its holder's removal: the bagging spots are freed and every item of the
  // sale still here is destroyed, so nothing piles up under the employee; the station is free.
  void EndSale();

  void SaveObjectData();
  void MoveShelf();
  void DestroyShelf();
  // The save loader, on the template before it copies it for a saved station.
  void LoadAsSaved(std::string id);

  void Start() override;
  void OnDestroy() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine DestroyShelfy();
  void Register();
  void Restore();
};
