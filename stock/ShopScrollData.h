#pragma once
// The catalogue's tab group: one tab open at a time.
#include <vector>

#include "engine/core/Engine.h"

class ShopID;

class ShopScrollData : public eng::Behaviour<ShopScrollData> {
 public:
  static eng::Ref<::ShopID> currentShopID;  // the tab pressed last
  std::vector<eng::Ref<::ShopID>> ShopID;   // the group's tabs

  // Every tab but the current one shows its inactive marker and hides its list.
  void Check();
};
