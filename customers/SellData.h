#pragma once
// The record on an item a customer took: a copy of the slot's record at the take, so a price
// changed afterwards does not reach the basket.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/ItemClass.h"

class SellData : public eng::Behaviour<SellData> {
 public:
  std::vector<ItemClass> ClassList;
  std::string ownerofItem;  // the taking customer's object name
};
