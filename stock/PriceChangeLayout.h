#pragma once
// The price dialog's view, on its root: the item's picture, its market price and the slot's
// current price, and the tolerance price that the confirm button checks against. The dialog is
// open for one tag (GlobalVariables::globalPriceChange); it closes by itself when that tag is
// destroyed or a fixture's destroy starts, so nothing is ever applied to a shelf that has gone,
// and when build mode starts.
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Text;
class Image;
class InputField;
}  // namespace eng

class PriceChangeLayout : public eng::Behaviour<PriceChangeLayout> {
 public:
  static constexpr const char* kMarketText = "MARKET PRICE:    <color=#14EE00>$</color>";
  static constexpr const char* kCurrentText = "CURRENT PRICE:  <color=#14EE00>$</color>";

  eng::Ref<eng::Text> MarketPrice;
  eng::Ref<eng::Text> CurrentPrice;
  eng::Ref<eng::Image> ItemImage;
  eng::Ref<eng::InputField> priceInput;  // emptied on each opening: no price typed for another item
  float tolerancePrice = 0.0f;

  void UpdateData(float marketPrice, float currentPrice, const std::string& image);
  // Shows the dialog for the tag the hub names.
  void Open();
  // Hides it; the cancel button and an accepted price end here.
  void Close();
  bool IsOpen() const;

  void Update() override;
  const eng::MethodTable* Methods() const override;
};
