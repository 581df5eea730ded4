#pragma once
// One coin or bill in the register's drawer, or a loose piece paid out from it: its value, the
// loose-piece template a pay-out copies, and whether it lands on a coin spot or a bill spot.
#include "engine/core/Engine.h"
#include "shop_state/Money.h"

class DollarStatus : public eng::Behaviour<DollarStatus> {
 public:
  money::Cents DollarValue = 0;  // whole cents, as all money
  eng::ObjRef moneyType;         // the loose piece a pay-out creates
  bool Coin = false;             // a coin lands on a small-coin spot, a bill on a big-coin spot
};
