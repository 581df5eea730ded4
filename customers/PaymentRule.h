#pragma once
// How a customer pays once every item is scanned: by card when the draw r is above one half,
// else cash below 100 dollars and card from 100 up.
#include "shop_state/Money.h"

namespace customers {

enum class Payment { Card, Cash };

inline constexpr money::Cents kCashLimitCents = 10000;

inline Payment ChoosePayment(float r, money::Cents total) {
  if (r > 0.5f) return Payment::Card;
  return total < kCashLimitCents ? Payment::Cash : Payment::Card;
}

}  // namespace customers
