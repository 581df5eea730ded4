#pragma once
// A vending machine: a placed fixture that customers buy from on their way out (the visit is the
// customer's) and that charges its refill fee. On its first frame it joins the shop's list and
// registers itself in the save (new) or moves to its saved pose (restored); 5 s later it
// announces itself and from then on charges HourRate every 1200 s when the balance covers it.
// It can be moved while the shop is closed and nobody uses it, and destroyed with the eraser.
// Every key of the machine starts with UniqueID.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

class VendingMachineData : public eng::Behaviour<VendingMachineData> {
 public:
  static constexpr int kLayer = 19;
  static constexpr float kActiveDelay = 5.0f;
  static constexpr float kRefillSeconds = 1200.0f;
  static constexpr float kShrinkSeconds = 0.6f;
  static constexpr const char* kInUse = "THIS MACHINE IS IN USE CURRENTLY!";

  bool Instiated = false;       // placed from the ghost (register) or recreated from the save (restore)
  money::Cents HourRate = 0;    // the refill fee
  money::Cents ProfitRate = 0;  // credited per customer visit
  std::string UniqueID;
  eng::ObjRef VendingArrive;    // where the buying customer stands, facing along it
  eng::ObjRef myType;           // the placement-ghost template; its name is the saved type
  bool currentlyOccupied = false;  // a customer has claimed the machine
  std::vector<eng::ObjRef> sideArrive;  // where customers wait while it is in use

  void SaveObjectData();
  void MoveShelf();
  void DestroyShelf();
  // The save loader, on the template before it copies it for a saved machine.
  void LoadAsSaved(std::string id);

  // Listed, not being destroyed and not parked for a move: a customer may claim it.
  bool InService() const;
  // The game time of the next refill fee; negative before the announcement.
  double NextFeeAt() const { return nextFeeAt_; }

  void Start() override;
  void OnDestroy() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine Initialize();
  eng::Routine DestroyShelfy();
  void Register();
  void Restore();
  void Unlist();
  void ReleaseStandPoint();
  double nextFeeAt_ = -1.0;
};
