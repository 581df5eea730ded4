/*
 * Switches off each tab of the group except the one recorded as current, which ShopID::ActiveShop
 * must set first.
 */
#include "stock/ShopScrollData.h"

#include "engine/ui/Image.h"
#include "stock/ShopID.h"

eng::Ref<::ShopID> ShopScrollData::currentShopID;

void ShopScrollData::Check() {
  for (const eng::Ref<::ShopID>& r : ShopID) {
    ::ShopID* tab = r.get();
    if (!tab || r == currentShopID) continue;
    if (eng::Image* i = tab->SideBar.get()) i->sprite = tab->sideBarSprite[0];
    if (eng::GameObject* v = tab->ScrollView.get()) v->SetActive(false);
  }
}
