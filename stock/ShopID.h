#pragma once
// One catalogue tab button: shows its own card list and hides the others.
#include <array>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Image;
}
class ShopScrollData;

class ShopID : public eng::Behaviour<ShopID> {
 public:
  eng::Ref<eng::Image> SideBar;  // the tab's marker
  eng::ObjRef ScrollView;        // the tab's card list view
  std::array<std::string, 2> sideBarSprite;  // [0] inactive, [1] active
  eng::Ref<ShopScrollData> scrollData;

  void ActiveShop();
  const eng::MethodTable* Methods() const override;
};
