#include "stock/ChangeItemPrice.h"

#include "engine/core/Numbers.h"
#include "shop_state/DataCreator.h"
#include "stock/PriceSet.h"
#include "stock/ShopFeedback.h"
#include "stock/SlotData.h"

void ChangeItemPrice::Start() { Tag(); }

PriceSet* ChangeItemPrice::Tag() {
  if (!priceSet)
    if (eng::GameObject* p = gameObject()->parent().get()) priceSet = p->GetComponent<PriceSet>();
  return priceSet.get();
}

void ChangeItemPrice::CallChange() {
  PriceSet* tag = Tag();
  bool found = false;
  if (tag)
    for (const eng::ObjRef& r : tag->mySlot) {
      SlotData* slot = r ? r->GetComponent<SlotData>() : nullptr;
      if (!slot) continue;
      slotData = slot;
      if (slot->ClassList.empty()) continue;
      ItemID = slot->ClassList.front().ItemID;
      found = true;
      break;
    }
  if (!found) {
    stock::Toast(kFillFirst);
    return;
  }
  GlobalVariables* g = stock::Hub();
  const ItemClassData* item = g && g->itemData ? g->itemData->Find(ItemID) : nullptr;
  if (!item) return;  // a record left by a sale, or an item the catalogue lost
  g->globalPriceChange = ref();
  if (eng::GameObject* dialog = g->priceChangeUI.get()) dialog->SetActive(true);
  eng::Log::Info("Price tag: " + ItemID + " at " + eng::FormatNumber(slotData->CurrentPrice));
}

const eng::MethodTable* ChangeItemPrice::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ChangeItemPrice, CallChange)};
  return &table;
}
