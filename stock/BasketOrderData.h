#pragma once
// One line of the order basket: an item id, its quantity and the line's price.
#include <string>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

namespace eng {
class Image;
class Text;
}

class BasketOrderData : public eng::Behaviour<BasketOrderData> {
 public:
  std::string ItemID;
  eng::Ref<eng::Text> ItemName;             // item id + " x" + quantity
  eng::Ref<eng::Text> ItemCalculatedPrice;  // "$" + line price
  eng::Ref<eng::Image> ItemImage;           // the item's picture, the card's sprite
  money::Cents PriceCents = 0;              // unit price times quantity
  float Quanity = 0.0f;                     // always 1 for a furniture line
  std::string MyItemType;

  std::string Label() const;
  // Fills the labels and recomputes the basket.
  void SetOrderData();
  // The line's remove button.
  void RemoveOrder();

  const eng::MethodTable* Methods() const override;
};
