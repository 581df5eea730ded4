#pragma once
// A main-register sale, by cash or by card, ends in one fixed sequence run within one frame:
// the money is credited, the customer's items and the checkout rows go, the register is freed
// for the next customer, the customer is counted and reviewed and leaves, XP, and the day-end
// check.
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/Money.h"

class NPC;

namespace sale {

enum class Payment { Cash, Card };

inline constexpr const char* kSoldToast = "SOLD  $";
inline constexpr int kSoldClip = 15;
inline constexpr float kSaleXP = 0.03f;
inline constexpr float kDayEndDelay = 2.0f;
inline constexpr int kCustomersPerDay = 15;
inline constexpr float kCameraReturnSeconds = 1.0f;

// The main-register sales of this scene's day, in order (the register empties it each day).
struct Sale {
  Payment payment;
  money::Cents total;
};
inline std::vector<Sale> todaysSales;

// Completes the served customer's sale; nothing happens when nobody is being served.
void CompleteMainSale(Payment payment);
// The served customer is removed before it has paid: its sale ends unpaid as a sale ends for the
// register (the terminal or the drawer closed, the counter and the screen emptied, the view and
// the controls back), so the next customer can be served. Nothing while the scene itself goes.
void EndUnpaidMainSale(NPC& c);
// 2 s after a main-register sale: with 15 or more served the day ends.
eng::Routine EndDayCheck();

}  // namespace sale
