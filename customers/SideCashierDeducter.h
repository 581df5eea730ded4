#pragma once
// A side cashier's greeting and hourly fee: 5 s after the station starts its employee greets the
// player once; every 605 s from then the fee is charged while the balance is above zero, even
// when it takes the balance below zero. The first check at zero or below ends the fees until the
// next day's load recreates the station. Nothing of it is saved.
#include "engine/core/Engine.h"
#include "shop_state/Money.h"

class SideCashierDeducter : public eng::Behaviour<SideCashierDeducter> {
 public:
  static constexpr float kGreetDelay = 5.0f;
  static constexpr float kPeriod = 600.0f;  // after the 5 s, so a fee every 605 s
  static constexpr money::Cents kFeeCents = 5000;
  static constexpr const char* kFeeToast = "EMPLOYEE HOUR RATE DEDUCTED: -$50";
  static constexpr const char* kGreetings[4] = {"Hello Boss! I am ready to work, send the customers!",
                                                "What a day! I am ready to work for you boss!",
                                                "Hi Boss! I am ready to work.",
                                                "I love this shop! I am ready to work."};

  bool starter = false;  // the greeting has been shown
  // For the harness: the game time of the next fee check, negative once the fees have ended.
  double nextCheckAt = -1.0;

  void Start() override;

 private:
  eng::Routine DeductMoney();
};
