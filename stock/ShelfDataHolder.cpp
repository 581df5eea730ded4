#include "stock/ShelfDataHolder.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/save/SaveStore.h"
#include "shop_state/DataCreator.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "stock/PlacedFixture.h"
#include "stock/PlayerFreeze.h"
#include "stock/ShelfData.h"
#include "stock/ShopFeedback.h"
#include "stock/SlotData.h"
#include "stock/SpawnBox.h"

using eng::SaveStore;

void ShelfDataHolder::LoadAsSaved(std::string id) {
  UniqueID = std::move(id);
  instiatedItem = false;
}

// Saved the moment it is placed: a reload or a quit right after must not lose it.
void ShelfDataHolder::Awake() {
  if (!instiatedItem) return;
  Register();
  spawned_ = true;
}

void ShelfDataHolder::Start() {
  if (!spawned_) StartRoutine(Spawn());
}

eng::Routine ShelfDataHolder::Spawn() {
  co_await eng::WaitSeconds{kSpawnDelay};
  if (SaveStore::KeyExists("shelfData") && !instiatedItem)
    Restore();
  else
    Register();
  spawned_ = true;
}

void ShelfDataHolder::Register() {
  fixture::Register("Shelf unit", *gameObject(), UniqueID, myType);
}

void ShelfDataHolder::SaveObjectData() {
  fixture::SavePose(*gameObject(), UniqueID);
}

void ShelfDataHolder::Restore() {
  fixture::Restore(*gameObject(), UniqueID);
  if (!SaveStore::FileExists(SaveGameData::kShelfSlotFile)) return;
  for (const eng::ObjRef& r : slots)
    if (eng::GameObject* obj = r.get()) RestoreSlot(*obj);
}

void ShelfDataHolder::RestoreSlot(eng::GameObject& obj) {
  SlotData* slot = obj.GetComponent<SlotData>();
  // A slot listed twice must not get two models and two places in the choosable list.
  if (!slot || slot->Occupied) return;
  const std::string& file = SaveGameData::kShelfSlotFile;
  const std::string key = UniqueID + obj.name;
  if (!SaveStore::KeyExists(key, file)) {
    // Sold from: the slot keeps its sell price for its next fill, in the next run too.
    const std::string priceKey = key + SlotData::kPriceSuffix;
    if (slot->ClassList.empty() && SaveStore::KeyExists(priceKey, file)) {
      slot->CurrentPrice = SaveStore::Load<float>(priceKey, 0.0f, file);
      slot->ClassList = {ItemClass{std::string(), 0.0f, 0.0f, slot->CurrentPrice}};
    }
    return;
  }
  itemId = SaveStore::Load<std::string>(key, std::string(), file);
  GlobalVariables* g = stock::Hub();
  const ItemClassData* item = g && g->itemData ? g->itemData->Find(itemId) : nullptr;
  if (!item || !item->ModellItem) {
    eng::Log::Error("Shelf unit " + UniqueID + ": slot " + obj.name + " holds \"" + itemId +
                    "\", which the catalogue lacks; left bare, its keys kept");
    return;
  }
  if (slot->needRotate) {
    if (item->ItemType == "Beverages") slot->RotateDefault();
    else if (item->ItemType == "Fridge") slot->RotateCool();
  }
  eng::GameObject* model = eng::E().Instantiate(item->ModellItem.get(), &obj);
  model->SetLocalScale(glm::vec3(1.0f));
  slot->myValue = model->self();
  slot->Occupied = true;
  if (ShelfData* bar = slot->myParentShelf.get()) bar->currentItemHeld = item->ItemNameENG;
  float price = item->DefaultItemPrice;
  if (const std::string priceKey = key + SlotData::kPriceSuffix; SaveStore::KeyExists(priceKey, file)) {
    price = SaveStore::Load<float>(priceKey, price, file);
    eng::Log::Info(eng::FormatNumber(price));
    eng::Log::Info("PRICE FOUND");
  } else {
    eng::Log::Info("NO PRICE");
  }
  // A record of its own: slots never share one.
  tempAdder = ItemClass{itemId, item->DefaultItemPrice, item->TolerancePrice, price};
  slot->CurrentPrice = price;
  slot->ClassList = {tempAdder};
  slot->ShowPrice(price);
  if (ShopVariable* shop = ShopVariable::ShopGlobal.get()) shop->CurrentShopItems.push_back(slot->ref());
}

void ShelfDataHolder::MoveShelf() {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (shop && shop->Open) {
    stock::Toast("CLOSE SHOP TO MOVE SHELF!");
    return;
  }
  if (g->rearrangeItem || g->buildingPlaceMode) return;
  // Before it has saved its pose a move would save the parking place; while it is being
  // destroyed the move would place a unit that is gone.
  if (!spawned_ || g->shelfDestroy) return;
  fixture::StartMove(*g, *gameObject(), myType);
}

void ShelfDataHolder::DestroyShelfy() {
  GlobalVariables* g = stock::Hub();
  if (!g || g->shelfDestroy) return;
  g->shelfDestroy = true;
  StartRoutine(DestroyShelf());
}

eng::Routine ShelfDataHolder::DestroyShelf() {
  // Frozen and without the HUD from the start, bars or none.
  stock::SetPlayerControls(false);
  stock::ShowHud(false);
  // An item still flying onto one of the bars lands first, so that it comes back in a box too.
  co_await eng::WaitWhile([] {
    GlobalVariables* g = stock::Hub();
    return g && g->itemLerp;
  });
  for (const eng::Ref<ShelfData>& bar : shelfBars) {
    if (ShelfData* b = bar.get()) b->RemoveShelfContent();
    co_await eng::WaitSeconds{kBarSeconds};
  }
  fixture::Unlist(UniqueID);
  SaveGameData::DeleteKeysOf(UniqueID, SaveGameData::kShelfSlotFile);
  fixture::ShowDestroyed(*gameObject(), "SHELF DESTROYED", kShrinkSeconds);
  co_await eng::WaitSeconds{kShrinkSeconds};
  if (GlobalVariables* g = stock::Hub()) g->shelfDestroy = false;
  stock::SetPlayerControls(true);
  stock::ShowHud(true);
  eng::E().Destroy(gameObject());
}

const eng::MethodTable* ShelfDataHolder::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ShelfDataHolder, MoveShelf),
                                      ENG_METHOD(ShelfDataHolder, SaveObjectData),
                                      ENG_METHOD(ShelfDataHolder, DestroyShelfy),
                                      ENG_METHOD_ARG(ShelfDataHolder, LoadAsSaved, std::string)};
  return &table;
}
