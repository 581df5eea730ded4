/*
 * Checks the amount typed at the card terminal against the basket total and completes the sale
 * when they agree. Open arms the terminal and empties its field, and FinishSet then reads that
 * field, has Check judge it and either finishes the sale or shows the refusal in the same field.
 * That is why Open also installs a listener that strips an old answer from new typing.
 */
#include "customers/InputBank.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "customers/BasketTotalPrice.h"
#include "customers/SaleCompletion.h"
#include "engine/core/Numbers.h"
#include "engine/ui/InputField.h"
#include "stock/ShopFeedback.h"

// The total is in cents and is divided by 100 first: for 123450, "1,234.50" matches, while
// "1,234.49" is off by 0.01 and is a mismatch.
InputBank::Typed InputBank::Check(std::string_view text, money::Cents total) {
  float asFloat = 0.0f;
  if (!eng::ParseFloat(text, asFloat)) return Typed::NotANumber;
  // Compared in double: a float has no cent left above $32,768, where the exact amount would be
  // refused. The text is sound (checked above); drop its digit-group commas and read it again.
  std::string clean;
  for (const char ch : text)
    if (ch != ',' && ch != ' ' && ch != '\t') clean += ch;
  const double typed = std::strtod(clean.c_str(), nullptr);
  const double diff = std::fabs(typed - static_cast<double>(total) / 100.0);
  return diff < kTolerance ? Typed::Match : Typed::Mismatch;
}

void InputBank::Open() {
  cardPaymentOpen = true;
  eng::InputField* field = terminalInput.get();
  if (!field) return;
  field->SetText("");
  // The terminal opens once per card payment, but the listener must be added only once.
  if (listening_) return;
  listening_ = true;
  const eng::Ref<eng::InputField> ref(field);
  field->onValueChanged.AddListener([ref](const std::string& text) {
    // Typing 5 after the refusal gives "INVALID PRICE5", which becomes "5". The length test leaves
    // a bare answer on show.
    for (const std::string_view answer : {std::string_view(kInvalidField), std::string_view(kGoodField)})
      if (text.size() > answer.size() && text.starts_with(answer))
        if (eng::InputField* f = ref.get()) f->SetText(text.substr(answer.size()));
  }, this);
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
