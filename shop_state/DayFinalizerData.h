#pragma once
// The end-of-day summary on `GlobalVariables::nextDay`. The first time the panel is shown in a
// scene it settles the day: writes its six lines, charges rent (3 %) and bills (1 %) of the
// balance, adds 0.1 XP, and one second later pays the 350 bonus. Its Restart button starts the
// next day through the scene "Blank".
#include <cstdint>

#include "engine/core/Engine.h"

namespace eng {
class Text;
}  // namespace eng

class DayFinalizerData : public eng::Behaviour<DayFinalizerData> {
 public:
  static constexpr int kRentPercent = 3;
  static constexpr int kBillsPercent = 1;
  static constexpr float kXpBonus = 0.1f;
  static constexpr float kMoneyBonus = 350.0f;
  static constexpr float kBonusDelay = 1.0f;
  static inline const char* const kXpToast = "END DAY BONUS XP RECEIVED!";
  static inline const char* const kMoneyToast = "END DAY MONEY BONUS RECEIVED! $350";
  // Saved with the rent, deleted with the 350's payment: a quit in the second between them
  // leaves it, and the next shop load pays the bonus then.
  static inline const char* const kBonusDueKey = "DayBonusDue";

  eng::Ref<eng::Text> CustomerServed;
  eng::Ref<eng::Text> Profit;
  eng::Ref<eng::Text> SatisfiedCustomer;
  eng::Ref<eng::Text> UnsatisfiedCustomer;
  eng::Ref<eng::Text> Rent;
  eng::Ref<eng::Text> Utillity;

  // The day's markup profit in dollars; outlives the reload, zeroed by Restart.
  static float ProfitValue;
  float RentValue = 0.0f;      // dollars, of this summary
  float UtillityValue = 0.0f;

  void Start() override;
  void Restart();
  void PayBonus();
  // The shop load's step: pays a bonus a quit left due, once.
  static void PayBonusLeftDue();
  const eng::MethodTable* Methods() const override;

 private:
  void Calcu();

  bool settled_ = false;       // once per scene, however often the panel is shown
  bool bonusPending_ = false;  // rent is charged, the 350 not yet paid
  bool restarting_ = false;
};
