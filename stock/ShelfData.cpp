#include "stock/ShelfData.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "player/InventoryHandler.h"
#include "shop_state/DataCreator.h"
#include "shop_state/ShopVariable.h"
#include "stock/BoxDataHolder.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PlayerFreeze.h"
#include "stock/ShelfDataHolder.h"
#include "stock/ShopFeedback.h"
#include "stock/SlotData.h"
#include "stock/SlotListener.h"
#include "stock/SpawnBox.h"

namespace {

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// The item of the box's first occupied slot; empty when the box holds nothing. The slots are
// what the fill moves, so they decide, not the box's delivery fields.
std::string BoxItem(const BoxDataHolder& box) {
  for (const eng::ObjRef& r : box.Slots)
    if (SlotListener* l = r ? r->GetComponent<SlotListener>() : nullptr; l && l->Occupied && !l->ClassList.empty())
      return l->ClassList.front().ItemID;
  return {};
}

// How many items one stock box carries: the slots of the spawner's template.
int BoxCapacity() {
  GlobalVariables* g = stock::Hub();
  SpawnBox* spawner = g ? g->spawnBox.get() : nullptr;
  eng::GameObject* tmpl = spawner ? spawner->InteractiveBox.get() : nullptr;
  BoxDataHolder* box = tmpl ? tmpl->GetComponent<BoxDataHolder>() : nullptr;
  int n = 0;
  if (box)
    for (const eng::ObjRef& r : box->Slots) n += r && r->GetComponent<SlotListener>();
  return n;
}

template <class F>
void ForEachSlot(const std::vector<eng::ObjRef>& slots, F f) {
  for (const eng::ObjRef& r : slots)
    if (SlotData* s = r ? r->GetComponent<SlotData>() : nullptr)
      if (!f(*s)) return;
}

}  // namespace

void ShelfData::Start() {
  if (eng::GameObject* p = gameObject()->parent().get()) holder = p->GetComponent<ShelfDataHolder>();
}

bool ShelfData::AnyOccupied() const {
  bool any = false;
  ForEachSlot(slots, [&](SlotData& s) { return !(any = s.Occupied); });
  return any;
}

void ShelfData::StartFillShelfCoroutine() {
  stock::PlaySfx(kTapClip);
  GlobalVariables* g = stock::Hub();
  if (!g || g->moveProgress) return;
  // A box on its way to the floor is no longer the player's to unpack.
  BoxDataHolder* box = g->GlobalBoxData.get();
  if (!box || box->dropinProgress) return;
  if (!currentItemHeld.empty()) {
    const std::string item = BoxItem(*box);
    // An empty box goes on to the fill, which says it is empty.
    if (!item.empty() && IsBlank(item)) return;
    if (!item.empty() && item != currentItemHeld) {
      stock::Toast(kSameItem);
      return;
    }
  }
  g->moveProgress = true;
  StartRoutine(FillShelf(box->ref()));
}

void ShelfData::MatchItem(const std::string& id) {
  GlobalVariables* g = stock::Hub();
  ShelfDataHolder* unit = holder.get();
  if (!g || !g->itemData || !unit) return;
  for (const ItemClassData& entry : g->itemData->itemDataList) {
    if (entry.ItemNameENG != id) continue;
    if (std::find(unit->Capable.begin(), unit->Capable.end(), entry.ItemType) == unit->Capable.end()) continue;
    match = true;
    dataUse = entry;
    priceFloat = entry.DefaultItemPrice;
    currentItemHeld = id;
    currentType = entry.ItemType;
  }
}

eng::Routine ShelfData::FillShelf(eng::Ref<BoxDataHolder> box) {
  filling_ = true;
  itemAdded = 0;
  foundSomething = false;
  match = false;
  stock::SetPlayerControls(false);
  if (GlobalVariables* g = stock::Hub())
    if (eng::GameObject* fill = g->Fill.get()) fill->SetActive(false);
  allOccupied = AnyOccupied();

  const std::vector<eng::ObjRef> boxSlots = box ? box->Slots : std::vector<eng::ObjRef>{};
  for (const eng::ObjRef& r : boxSlots) {
    co_await eng::WaitWhile([this] {
      GlobalVariables* g = stock::Hub();
      return g && g->itemLerp;
    });
    eng::GameObject* boxSlot = r.get();
    SlotListener* listener = boxSlot ? boxSlot->GetComponent<SlotListener>() : nullptr;
    if (!listener || !listener->Occupied || listener->ClassList.empty()) continue;
    foundSomething = true;
    const std::string id = listener->ClassList.front().ItemID;
    MatchItem(id);
    if (!match) continue;
    ForEachSlot(slots, [&](SlotData& s) {
      if (s.Occupied) return true;
      Stock(s, *boxSlot, id);
      return false;  // one box slot fills one bar slot
    });
  }

  GlobalVariables* g = stock::Hub();
  if (g) g->moveProgress = false;
  filling_ = false;
  stock::SetPlayerControls(true);
  if (itemAdded > 0)
    stock::Toast("ITEM ADDED x" + std::to_string(itemAdded));
  else if (foundSomething && match)
    stock::Toast("SHELF IS FULL");
  else if (foundSomething)
    stock::Toast("THIS ITEM CANT BE PLACED HERE");
  else
    stock::Toast(kEmptyBox);
  if (!allOccupied)
    if (ChangeItemPrice* tag = itemPriceChange.get()) tag->CallChange();

  co_await eng::WaitWhile([] {
    ShopVariable* shop = ShopVariable::ShopGlobal.get();
    return shop && shop->currentlySomeoneChoosing;
  });
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if ((g = stock::Hub()) && shop && !tempFilledItems.empty()) {
    g->refillProgress = true;
    for (const eng::Ref<SlotData>& s : tempFilledItems)
      if (s && s->Occupied) shop->CurrentShopItems.push_back(s);  // an erase meanwhile took it back
    tempFilledItems.clear();
    g->refillProgress = false;
  }
}

// The price of the first slot of the bar whose record holds one above 0; false when none does.
bool ShelfData::InheritedPrice(float& price) const {
  bool found = false;
  ForEachSlot(slots, [&](SlotData& s) {
    if (s.ClassList.empty() || !(s.CurrentPrice > 0.0f)) return true;
    price = s.CurrentPrice;
    found = true;
    return false;
  });
  return found;
}

void ShelfData::Stock(SlotData& slot, eng::GameObject& boxSlot, const std::string& id) {
  GlobalVariables* g = stock::Hub();
  eng::GameObject* model = boxSlot.GetChild(1);
  if (!g || !model) {
    eng::Log::Error("Shelf fill: box slot " + boxSlot.name + " holds no item model; skipped");
    return;
  }
  g->shelfParent = slot.gameObject()->self();
  slot.Occupied = true;
  slot.myValue = model->self();
  if (slot.ClassList.empty()) {
    // Found anew for each stocking: an earlier fill's price must not leak into this one.
    priceWeRoll = 0.0f;
    foundEarly = InheritedPrice(priceWeRoll);
    const float price = foundEarly ? priceWeRoll : dataUse.DefaultItemPrice;
    slot.ClassList.push_back(ItemClass{id, dataUse.DefaultItemPrice, dataUse.TolerancePrice, price});
    slot.CurrentPrice = price;
  } else {  // left by a sale: sold again at the price it had
    ItemClass& record = slot.ClassList.front();
    record.ItemID = id;
    record.DefaultPrice = dataUse.DefaultItemPrice;
    record.TolerancePrice = dataUse.TolerancePrice;
  }
  slot.SaveCurrentPrice();
  SlotListener* listener = boxSlot.GetComponent<SlotListener>();
  listener->Occupied = false;
  slot.SaveMyShelfSlot();
  listener->SaveMyValue();
  if (slot.needRotate) {
    if (currentType == "Beverages") slot.RotateDefault();
    else if (currentType == "Fridge") slot.RotateCool();
  }
  tempFilledItems.push_back(slot.ref());
  if (!model->SendMessage("MoveTo")) {
    // Without its flight the model would stay in the box: put it on the slot at once.
    eng::Log::Error("Shelf fill: " + model->name + " has no flight; placed at once");
    model->SetParent(slot.gameObject()->self(), false);
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->SetLocalScale(glm::vec3(1.0f));
  }
  ++itemAdded;
}

void ShelfData::RemoveShelfContent() {
  GlobalVariables* g = stock::Hub();
  stock::SetPlayerControls(false);
  stock::ShowHud(false);
  if (InventoryHandler::currentInventoryItem == "Eraser" && InventoryHandler::inventoryClass)
    if (eng::Animator* a = InventoryHandler::inventoryClass->ItemAnimator.get())
      a->Play(InventoryHandler::inventoryClass->ActionClip);
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  bool kept = false;
  ForEachSlot(slots, [&](SlotData& s) {
    if (!s.Occupied) return true;
    // Its item is still in the air: the flight owns it until it lands.
    if (g && g->itemLerp && g->shelfParent == s.gameObject()->self()) {
      kept = true;
      return true;
    }
    if (!s.ClassList.empty()) {
      const std::string& id = s.ClassList.front().ItemID;
      auto it = std::find_if(tempDataholders.begin(), tempDataholders.end(),
                             [&](const tempDataholder& t) { return t.ItemID == id; });
      if (it != tempDataholders.end())
        ++it->Count;
      else
        tempDataholders.push_back({id, 1});
    }
    s.DeleteSlotPrice();
    s.Occupied = false;
    s.ClassList.clear();
    s.CurrentPrice = 0.0f;
    s.someoneDesire = false;
    if (shop) {
      auto& list = shop->CurrentShopItems;
      if (auto it = std::find(list.begin(), list.end(), s.ref()); it != list.end()) list.erase(it);
    }
    if (eng::GameObject* model = s.myValue.get()) eng::E().Destroy(model);
    s.myValue = {};
    return true;
  });
  if (!kept) currentItemHeld.clear();
  ReturnGoods();
  if (g && g->shelfDestroy) return;  // one step of the unit's destroy, which ends the freeze
  stock::Toast("SHELF ERASED!");
  stock::SetPlayerControls(true);
  stock::ShowHud(true);
}

// One box per item id, or as many as one box's capacity needs: nothing erased is lost.
void ShelfData::ReturnGoods() {
  GlobalVariables* g = stock::Hub();
  SpawnBox* spawner = g ? g->spawnBox.get() : nullptr;
  const int capacity = BoxCapacity();
  for (const tempDataholder& t : tempDataholders) {
    if (!spawner || capacity < 1) {
      eng::Log::Error("Shelf erase: no spawner or stock-box template; " + t.ItemID + " x" + std::to_string(t.Count) +
                      " not returned");
      continue;
    }
    for (int rest = t.Count; rest > 0; rest -= capacity) spawner->SpawnCustomBox(t.ItemID, std::min(rest, capacity));
  }
  tempDataholders.clear();
}

void ShelfData::OnDestroy() {
  GlobalVariables* g = stock::Hub();
  if (!filling_ || !g || g->IsDestroyed()) return;  // the whole scene goes: nothing to release
  g->moveProgress = false;
  stock::SetPlayerControls(true);
}

const eng::MethodTable* ShelfData::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ShelfData, StartFillShelfCoroutine),
                                      ENG_METHOD(ShelfData, RemoveShelfContent)};
  return &table;
}
