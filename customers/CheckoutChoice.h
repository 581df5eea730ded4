#pragma once
// Where a customer who has all its items goes to pay: the player's register unless a side
// cashier is placed and the player is away from the register or busy there.
namespace customers {

enum class Checkout { Main, Side };

inline Checkout ChooseCheckout(bool anySideCashier, bool cashierMode, bool mainBusy) {
  if (!anySideCashier) return Checkout::Main;
  if (!cashierMode || mainBusy) return Checkout::Side;
  return Checkout::Main;
}

}  // namespace customers
