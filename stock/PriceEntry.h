#pragma once
// The price dialog's rule for a typed price: en-US number text, refused when it does not parse
// (not-a-number, infinities and overflow included) or when it lies above the item's tolerance
// price + 20. An accepted price is rounded to the cent, like all money.
#include <string_view>

namespace price_entry {

inline constexpr float kAboveTolerance = 20.0f;

enum class Verdict { Accepted, TooHigh, Invalid };

struct Result {
  Verdict verdict = Verdict::Invalid;
  float price = 0.0f;  // the accepted price, whole cents
};

Result Check(std::string_view text, float tolerancePrice);

}  // namespace price_entry
