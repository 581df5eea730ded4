#pragma once
// The price dialog's confirm button: checks the typed price against the item's tolerance price
// + 20 and writes an accepted one to every slot of the tag the dialog is open for.
#include "engine/core/Engine.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng

class PriceChangeLayout;

class AcceptPrice : public eng::Behaviour<AcceptPrice> {
 public:
  static constexpr const char* kInvalid = "Invalid input. Please enter a valid number.";
  static constexpr const char* kTooHigh = "This price is too high, no point of setting it!";
  static constexpr const char* kChanged = "SELL PRICE CHANGED!";

  eng::Ref<eng::InputField> m_InputField;
  eng::Ref<eng::Button> setPrice;  // the button on this object, taken on the first frame
  eng::Ref<PriceChangeLayout> priceMain;

  void FinishSet();

  void Start() override;
  void Update() override;
  const eng::MethodTable* Methods() const override;
};
