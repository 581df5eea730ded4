#include "shop_state/Money.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace money {

namespace {

// Halves round away from zero: with C++'s division toward zero, add half the divisor with the
// dividend's sign first.
Cents DivideRounded(Cents n, Cents d) { return (n + (n < 0 ? -d / 2 : d / 2)) / d; }

std::string Format(Cents c, bool trimZeros) {
  const bool negative = c < 0;
  // The magnitude as unsigned, so even the lowest value has one.
  const std::uint64_t m = negative ? 0 - std::uint64_t(c) : std::uint64_t(c);
  std::string out = negative ? "-" : "";
  out += std::to_string(m / 100);
  const unsigned frac = unsigned(m % 100);
  if (trimZeros && frac == 0) return out;
  out += '.';
  out += char('0' + frac / 10);
  if (!trimZeros || frac % 10 != 0) out += char('0' + frac % 10);
  return out;
}

}  // namespace

std::optional<Cents> FromDollars(float dollars) {
  if (!std::isfinite(dollars) || std::fabs(double(dollars)) > kMaxDollars) return std::nullopt;
  std::string text = eng::FormatF2(dollars);  // "-12.35": the rounding the player sees
  text.erase(text.size() - 3, 1);
  return Parse(text);
}

// Exact: a double holds every cent count in range, and its quotient by 100 lies too far from
// any float midpoint for the second rounding to move it.
float ToDollars(Cents c) { return float(double(c) / 100.0); }

std::optional<Cents> Parse(std::string_view text) {
  Cents c = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, c);
  if (text.empty() || r.ec != std::errc() || r.ptr != end || !InRange(c)) return std::nullopt;
  return c;
}

std::string ToText(Cents c) { return std::to_string(c); }

Cents Percent(Cents amount, int percent) {
  if (percent < 0 || percent > 100) {
    eng::Log::Error("Money: a percentage of " + std::to_string(percent) + " is none; counted as 0");
    return 0;
  }
  // Split off the whole dollars, whose share is exact, so the product never overflows; both
  // parts carry the amount's sign, so rounding the rest rounds the whole.
  const Cents dollars = amount / 100;
  const Cents rest = amount % 100;
  return dollars * percent + DivideRounded(rest * percent, 100);
}

std::string FormatF2(Cents c) { return Format(c, false); }
std::string FormatShort(Cents c) { return Format(c, true); }

}  // namespace money
