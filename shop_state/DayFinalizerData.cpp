#include "shop_state/DayFinalizerData.h"

#include "engine/core/Numbers.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "shop_state/DailyStats.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/Money.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"
#include "stock/ShopFeedback.h"

float DayFinalizerData::ProfitValue = 0.0f;

namespace {

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->text = text;
}

}  // namespace

void DayFinalizerData::Start() {
  Calcu();
  if (bonusPending_) Invoke("PayBonus", kBonusDelay);  // a delayed call: hiding the panel does not lose it
}

void DayFinalizerData::Calcu() {
  if (settled_) return;
  settled_ = true;
  SetText(CustomerServed, "Customer Served: " + eng::FormatNumber(DailyStats::customerServed));
  SetText(Profit, "Profit: $" + eng::FormatF2(ProfitValue));
  SetText(SatisfiedCustomer, "Satisfied Customer: " + std::to_string(DailyStats::HappyCustomer));
  SetText(UnsatisfiedCustomer, "Unsatisfied Customer: " + std::to_string(DailyStats::AngryCustomer));

  // On the balance in whole cents; a balance at or below zero is charged nothing (a percentage of
  // a debt, deducted, would pay the shop).
  const money::Cents balance = SaveGameData::BalanceCents;
  const money::Cents rent = balance > 0 ? money::Percent(balance, kRentPercent) : 0;
  const money::Cents bills = balance > 0 ? money::Percent(balance, kBillsPercent) : 0;
  RentValue = money::ToDollars(rent);
  UtillityValue = money::ToDollars(bills);
  const char* sign = balance > 0 ? "-$" : "$";
  SetText(Rent, std::string("RENT: ") + sign + money::FormatF2(rent));
  SetText(Utillity, std::string("BILLS: ") + sign + money::FormatF2(bills));

  // XP, rent and bills in one commit: a day killed half settled would be settled again in full.
  eng::SaveStore::Batch batch;
  XPFill::AddFill(kXpBonus);
  stock::Toast(kXpToast);
  if (rent > 0) SaveGameData::DeductBalanceCents(rent);
  if (bills > 0) SaveGameData::DeductBalanceCents(bills);
  eng::SaveStore::Save(kBonusDueKey, true);
  bonusPending_ = true;
}

namespace {

void GrantBonus() {
  eng::SaveStore::Batch batch;  // paid and no longer due in one commit: never twice
  eng::SaveStore::DeleteKey(DayFinalizerData::kBonusDueKey);
  stock::Toast(DayFinalizerData::kMoneyToast);
  SaveGameData::AddBalance(DayFinalizerData::kMoneyBonus);
}

}  // namespace

void DayFinalizerData::PayBonus() {
  if (!bonusPending_) return;
  bonusPending_ = false;
  GrantBonus();
}

void DayFinalizerData::PayBonusLeftDue() {
  if (eng::SaveStore::KeyExists(kBonusDueKey)) GrantBonus();
}

void DayFinalizerData::Restart() {
  if (restarting_) return;  // a second tap before the load
  restarting_ = true;
  // The scene load ends the delayed bonus; a tap before the panel's first frame has not settled yet.
  Calcu();
  PayBonus();
  if (GlobalVariables* g = GlobalVariables::GlobalVariablesG.get()) g->endDayActive = false;
  ProfitValue = 0.0f;
  eng::E().LoadScene("Blank");
}

const eng::MethodTable* DayFinalizerData::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(DayFinalizerData, Restart), ENG_METHOD(DayFinalizerData, PayBonus)};
  return &table;
}
