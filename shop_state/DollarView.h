#pragma once
// A float dollar view of an amount held in cents, for code that reads or writes money as the
// float it used to be. Reading gives the nearest float; a float written is rounded to the cent
// (refused, with an error logged, when it is no amount).
#include <iosfwd>

#include "shop_state/Money.h"

namespace money {

class DollarView {
 public:
  explicit constexpr DollarView(Cents& cents) : cents_(cents) {}
  // A copy would alias the same cents instead of keeping a value: read it into a float.
  DollarView(const DollarView&) = delete;
  DollarView& operator=(const DollarView&) = delete;

  operator float() const { return ToDollars(cents_); }
  DollarView& operator=(float dollars);
  Cents cents() const { return cents_; }

 private:
  Cents& cents_;
};

std::ostream& operator<<(std::ostream& os, const DollarView& v);  // "F2" text

}  // namespace money
