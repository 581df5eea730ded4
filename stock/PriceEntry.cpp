#include "stock/PriceEntry.h"

#include "engine/core/Numbers.h"
#include "shop_state/Money.h"

namespace price_entry {

Result Check(std::string_view text, float tolerancePrice) {
  float typed = 0.0f;
  if (!eng::ParseFloat(text, typed)) return {};
  const auto cents = money::FromDollars(typed);
  if (!cents) return {};
  const float price = money::ToDollars(*cents);
  // In single precision, as the tolerance is stored: 7.7 + 20 must take "27.7".
  const float limit = tolerancePrice + kAboveTolerance;
  if (price > limit) return {Verdict::TooHigh, price};
  return {Verdict::Accepted, price};
}

}  // namespace price_entry
