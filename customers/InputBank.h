#pragma once
// The card terminal: the player types the basket total and confirms. Only a sale being paid by
// card can be confirmed: the flag is set when the player takes the card and cleared by the
// sale's completion, so a confirm with nobody paying by card does nothing.
#include <string_view>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

namespace eng {
class InputField;
}  // namespace eng

class InputBank : public eng::Behaviour<InputBank> {
 public:
  static constexpr const char* kInvalidField = "INVALID PRICE";
  static constexpr const char* kInvalidToast = "INVALID PRICE!";
  static constexpr const char* kGoodField = "GOOD PRICE!";
  static constexpr double kTolerance = 0.001;  // dollars

  enum class Typed { NotANumber, Mismatch, Match };
  // The typed text (en-US number text) against the total.
  static Typed Check(std::string_view text, money::Cents total);

  eng::Ref<eng::InputField> terminalInput;
  eng::ObjRef payGlow;
  eng::ObjRef arrow;
  bool cardPaymentOpen = false;  // the served customer's card was taken, the sale is not done

  // The terminal's confirm button.
  void FinishSet();
  // Opened for a card payment: the field starts empty, and the answer it shows later goes as
  // soon as the player types again.
  void Open();
  const eng::MethodTable* Methods() const override;

 private:
  bool listening_ = false;
};
