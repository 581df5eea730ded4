#include "customers/InputBank.h"

#include <cmath>

#include "customers/BasketTotalPrice.h"
#include "customers/SaleCompletion.h"
#include "engine/core/Numbers.h"
#include "engine/ui/InputField.h"
#include "stock/ShopFeedback.h"

InputBank::Typed InputBank::Check(std::string_view text, money::Cents total) {
  float typed = 0.0f;
  if (!eng::ParseFloat(text, typed)) return Typed::NotANumber;
  const double diff = std::fabs(static_cast<double>(typed) - static_cast<double>(total) / 100.0);
  return diff < kTolerance ? Typed::Match : Typed::Mismatch;
}

void InputBank::FinishSet() {
  if (!cardPaymentOpen) return;
  eng::InputField* field = terminalInput.get();
  const std::string text = field ? field->text() : std::string();
  const money::Cents total = BasketTotalPrice::ValueCents;
  const Typed verdict = Check(text, total);
  if (verdict == Typed::Match) {
    sale::CompleteMainSale(sale::Payment::Card);
    return;
  }
  if (field) field->SetText(kInvalidField);
  stock::Toast(kInvalidToast);
  if (verdict == Typed::NotANumber) {
    if (eng::GameObject* glow = payGlow.get()) glow->SetActive(false);
    return;
  }
  eng::Log::Info("Terminal: typed " + text + ", total " + money::FormatF2(total));
  eng::Log::Info(kInvalidField);
}

const eng::MethodTable* InputBank::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(InputBank, FinishSet)};
  return &table;
}
