#include "customers/SideCashierDeducter.h"

#include "shop_state/SaveGameData.h"
#include "stock/ShopFeedback.h"

void SideCashierDeducter::Start() { StartRoutine(DeductMoney()); }

// One loop, not a routine that starts itself again: each period would nest another frame.
eng::Routine SideCashierDeducter::DeductMoney() {
  for (;;) {
    nextCheckAt = eng::E().time.time + double(kGreetDelay + kPeriod);
    co_await eng::WaitSeconds{kGreetDelay};
    if (!starter) {
      starter = true;
      stock::Toast(kGreetings[eng::Random::Range(0, 4)]);
    }
    co_await eng::WaitSeconds{kPeriod};
    if (SaveGameData::BalanceCents <= 0) break;
    SaveGameData::DeductBalanceCents(kFeeCents);
    stock::Toast(kFeeToast);
  }
  nextCheckAt = -1.0;
}
