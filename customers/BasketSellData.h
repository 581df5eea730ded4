#pragma once
// One row of the checkout screen: the scanned item and its price.
#include "engine/core/Engine.h"

namespace eng {
class Text;
}  // namespace eng

class BasketSellData : public eng::Behaviour<BasketSellData> {
 public:
  eng::Ref<eng::Text> ItemUI;
  eng::Ref<eng::Text> PriceUI;
};
