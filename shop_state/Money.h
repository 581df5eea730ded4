#pragma once
// Money in whole cents. A float sum drifts off the cent at shop-sized balances, so an amount that
// arrives in float dollars is rounded to the cent once, on entry, and every sum after that is
// exact integer arithmetic.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace money {

using Cents = std::int64_t;

// The largest amount, and the largest balance, either way: far beyond any shop, far inside the
// range of the cents.
inline constexpr double kMaxDollars = 1e12;
inline constexpr Cents kMaxCents = 100'000'000'000'000;

inline bool InRange(Cents c) { return c >= -kMaxCents && c <= kMaxCents; }

// Rounded half away from zero to the cent as the float's "F2" text shows it (37.035f is 37.04),
// so a shown amount and a counted one never differ. Empty for NaN, infinities and amounts
// beyond kMaxDollars.
std::optional<Cents> FromDollars(float dollars);
// The nearest float.
float ToDollars(Cents c);
// Whole decimal digits with an optional minus, within range ("964000", "-5"); anything else is
// empty. For cents read back from a save.
std::optional<Cents> Parse(std::string_view text);
std::string ToText(Cents c);

// `percent` per cent (0 to 100) of the amount, rounded half away from zero to the cent:
// 3 % of 0.50 is 1.5 cents, so 0.02; negative amounts give the mirrored result.
Cents Percent(Cents amount, int percent);

// Two decimals, no grouping: "9640.00", "-0.05".
std::string FormatF2(Cents c);
// The same without the fraction's trailing zeros: "10", "3.6", "0.05".
std::string FormatShort(Cents c);

}  // namespace money
