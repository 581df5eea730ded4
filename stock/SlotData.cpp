/*
 * Keeps a shelf slot's item and price in the save file, shows the price on its tags and switches
 * the slot between two poses. Saves and deletes take their key from ItemKey, which gets the unit
 * from Unit and returns an empty string without one, so nothing is stored under a bare slot name.
 */
#include "stock/SlotData.h"

#include "engine/save/SaveStore.h"
#include "shop_state/SaveGameData.h"
#include "stock/PriceSet.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"

using eng::SaveStore;

// The pose the slot starts with is what RotateCool later restores; before this has run, RotateCool
// would apply the zero position and no rotation.
void SlotData::Start() {
  CoolRotation = gameObject()->localRotation;
  CoolPosition = gameObject()->localPosition;
  Unit();
}

::ShelfDataHolder* SlotData::Unit() {
  // A unit once found is kept. A failed search is not, so the next call searches again.
  if (ShelfDataHolder) return ShelfDataHolder.get();
  eng::GameObject* up = gameObject();
  for (int i = 0; i < 3 && up; ++i) up = up->parent().get();
  ::ShelfDataHolder* unit = up ? up->GetComponent<::ShelfDataHolder>() : nullptr;
  if (!unit)
    if (ShelfData* bar = myParentShelf.get())
      if (eng::GameObject* barParent = bar->gameObject()->parent().get())
        unit = barParent->GetComponent<::ShelfDataHolder>();
  ShelfDataHolder = unit;
  return unit;
}

std::string SlotData::ItemKey() {
  ::ShelfDataHolder* unit = Unit();
  if (!unit || unit->UniqueID.empty()) {
    eng::Log::Error("SlotData " + gameObject()->name + ": no shelf unit with an id; its keys are not touched");
    return {};
  }
  return unit->UniqueID + gameObject()->name;
}

void SlotData::ShowPrice(float price) {
  for (const eng::Ref<PriceSet>* tag : {&myPriceSetParent01, &myPriceSetParent02})
    if (PriceSet* t = tag->get()) t->UpdatePrice(price);
}

void SlotData::SaveCurrentPrice() {
  const std::string key = ItemKey();
  // Without a key only the save is left out; the record and the tags still take the new price.
  if (!key.empty()) SaveStore::Save(key + kPriceSuffix, CurrentPrice, SaveGameData::kShelfSlotFile);
  if (!ClassList.empty()) ClassList.front().CurrentPrice = CurrentPrice;
  ShowPrice(CurrentPrice);
}

void SlotData::SaveMyShelfSlot() {
  const std::string key = ItemKey();
  // An empty slot writes nothing here, so an item key saved earlier stays until one of the delete
  // methods removes it.
  if (key.empty() || ClassList.empty()) return;
  SaveStore::Save(key, ClassList.front().ItemID, SaveGameData::kShelfSlotFile);
}

void SlotData::DeleteSlotPrice() {
  const std::string key = ItemKey();
  if (key.empty()) return;
  SaveStore::DeleteKey(key + kPriceSuffix, SaveGameData::kShelfSlotFile);
  SaveStore::DeleteKey(key, SaveGameData::kShelfSlotFile);
}

void SlotData::DeleteSlotPriceNPC() {
  const std::string key = ItemKey();
  if (!key.empty()) SaveStore::DeleteKey(key, SaveGameData::kShelfSlotFile);
  someoneDesire = false;
  ShelfData* bar = myParentShelf.get();
  if (bar && !bar->AnyOccupied()) bar->currentItemHeld.clear();  // the bar takes any item again
}

void SlotData::RotateDefault() {
  gameObject()->SetLocalPosition({CoolPosition.x, kStandingHeight, CoolPosition.z});
  gameObject()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SlotData::RotateCool() {
  gameObject()->SetLocalRotation(CoolRotation);
  gameObject()->SetLocalPosition(CoolPosition);
}

void SlotData::LoadMyPrice() { ShowPrice(CurrentPrice); }
