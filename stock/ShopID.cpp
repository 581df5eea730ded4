/*
 * Pressing a tab shows its marker and list, then has the group reset the other tabs.
 */
#include "stock/ShopID.h"

#include "engine/ui/Image.h"
#include "stock/ShopFeedback.h"
#include "stock/ShopScrollData.h"

void ShopID::ActiveShop() {
  if (eng::Image* i = SideBar.get()) i->sprite = sideBarSprite[1];
  if (eng::GameObject* v = ScrollView.get()) v->SetActive(true);
  // Set before Check, which skips the current tab; otherwise it would hide this tab's list again.
  ShopScrollData::currentShopID = ref();
  if (ShopScrollData* group = scrollData.get()) group->Check();
  stock::PlaySfx(7);
}

const eng::MethodTable* ShopID::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ShopID, ActiveShop)};
  return &table;
}
