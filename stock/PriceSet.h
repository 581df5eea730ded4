#pragma once
// A price tag's text and the slots it prices. The slots write their price on it whenever they
// save or restore one.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
class WorldText;
}  // namespace eng

class ShelfDataHolder;

class PriceSet : public eng::Behaviour<PriceSet> {
 public:
  eng::ObjRef priceTag;  // its first child carries the price text
  eng::Ref<ShelfDataHolder> shelfDataHolder;
  std::string myHolderName;
  std::vector<eng::ObjRef> mySlot;  // the slots this tag prices, in the order it searches them
  eng::Ref<eng::WorldText> priceText;

  // The price in its shortest text followed by "$".
  void UpdatePrice(float price);

  void Start() override;

 private:
  eng::WorldText* Text();
};
