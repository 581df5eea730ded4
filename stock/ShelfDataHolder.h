#pragma once
// A shelf unit (single shelf, shelving, fridge, freezer): a placed fixture carrying shelf bars.
// A new unit registers itself in the save on creation (the frame it is placed); 0.2 s after its
// first frame a unit recreated by the load moves to its saved pose and puts its saved items and
// prices back on its slots. It saves
// its pose after a move and, on erase-all, empties its bars 0.2 s apart, deletes its keys,
// shrinks and disappears. Every key of the unit starts with UniqueID.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/ItemClass.h"

class ShelfData;

class ShelfDataHolder : public eng::Behaviour<ShelfDataHolder> {
 public:
  static constexpr float kSpawnDelay = 0.2f;
  static constexpr float kBarSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.6f;

  std::string UniqueID;
  std::vector<eng::ObjRef> slots;             // every slot of the unit, across its bars
  std::vector<eng::Ref<ShelfData>> shelfBars;  // in erase order
  std::string itemId;
  bool instiatedItem = false;  // newly placed (register) or recreated from the save (restore)
  std::vector<std::string> Capable;  // the catalogue types the unit accepts
  eng::ObjRef myType;                // the placement-ghost template; its name is the saved type
  eng::ObjRef arriveWaypoint;
  ItemClass tempAdder;
  bool SomeoneAtShelf = false;

  void MoveShelf();
  void SaveObjectData();
  void DestroyShelfy();
  // The save loader, on the template before it copies it for a saved unit.
  void LoadAsSaved(std::string id);

  // Registered or restored: from then on its pose may be moved and saved.
  bool Spawned() const { return spawned_; }

  void Awake() override;
  void Start() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine Spawn();
  eng::Routine DestroyShelf();
  void Register();
  void Restore();
  void RestoreSlot(eng::GameObject& obj);
  bool spawned_ = false;
};
