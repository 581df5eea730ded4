/*
 * Turns a press on a price tag into a price dialog and writes the accepted price back. CallChange
 * picks the slot that supplies the item and current price, registers this tag in globalPriceChange
 * and opens the dialog. ChangeThePrice then expects PriceWeChangeTo to be set already, and ends
 * the price setting.
 */
#include "stock/ChangeItemPrice.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "shop_state/DataCreator.h"
#include "stock/PriceChangeLayout.h"
#include "stock/PriceSet.h"
#include "stock/ShopFeedback.h"
#include "stock/SlotData.h"

void ChangeItemPrice::Start() {
  Tag();
  if (!myImage) myImage = gameObject()->GetComponent<eng::MeshRenderer>();
  // Read on the first frame, because Update restores this colour whenever the animator is off.
  if (eng::MeshRenderer* r = myImage.get()) myColor = r->color;
  myAnimator = gameObject()->GetComponent<eng::Animator>();
}

// Whatever the highlight did to the face is undone once the look-ray has switched it off.
void ChangeItemPrice::Update() {
  eng::Animator* a = myAnimator.get();
  if (eng::MeshRenderer* r = myImage.get(); a && r && !a->enabled()) r->color = myColor;
}

// Looked up on demand and kept, so a press works even before Start has run.
PriceSet* ChangeItemPrice::Tag() {
  if (!priceSet)
    if (eng::GameObject* p = gameObject()->parent().get()) priceSet = p->GetComponent<PriceSet>();
  return priceSet.get();
}

void ChangeItemPrice::CallChange() {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  g->CurrentPriceSetting = true;
  PriceSet* tag = Tag();
  const ItemClassData* item = nullptr;
  // A slot sold from keeps a record with no item: the next one that names an item answers, so a
  // stocked bar always opens the dialog.
  if (tag && g->itemData)
    for (const eng::ObjRef& r : tag->mySlot) {
      SlotData* slot = r ? r->GetComponent<SlotData>() : nullptr;
      // With slots holding no record, a record of an unknown item and a stocked item, the first
      // two are skipped and the third answers.
      if (!slot || slot->ClassList.empty()) continue;
      item = g->itemData->Find(slot->ClassList.front().ItemID);
      if (!item) continue;
      slotData = slot;
      ItemID = item->ItemNameENG;
      break;
    }
  if (!item) {
    g->CurrentPriceSetting = false;
    stock::Toast(kFillFirst);
    return;
  }
  eng::GameObject* dialog = g->priceChangeUI.get();
  PriceChangeLayout* layout = dialog ? dialog->GetComponent<PriceChangeLayout>() : nullptr;
  if (!layout) {
    eng::Log::Error("Price tag: no price dialog in this scene");
    return;
  }
  layout->UpdateData(item->DefaultItemPrice, slotData->CurrentPrice, item->ItemImage);
  layout->tolerancePrice = item->TolerancePrice;
  g->globalPriceChange = ref();
  layout->Open();
}

void ChangeItemPrice::ChangeThePrice() {
  GlobalVariables* g = stock::Hub();
  PriceSet* tag = Tag();
  if (!g || !tag) return;
  // Slots without a record get the price too, so the whole tag stays at one price.
  for (const eng::ObjRef& r : tag->mySlot)
    if (SlotData* slot = r ? r->GetComponent<SlotData>() : nullptr) {
      slot->CurrentPrice = g->PriceWeChangeTo;
      slot->SaveCurrentPrice();
    }
  g->CurrentPriceSetting = false;
}

const eng::MethodTable* ChangeItemPrice::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ChangeItemPrice, CallChange)};
  return &table;
}
