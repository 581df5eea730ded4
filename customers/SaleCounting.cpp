#include "customers/SaleCounting.h"

#include "customers/NPC.h"
#include "shop_state/DailyStats.h"
#include "shop_state/DayFinalizerData.h"
#include "stock/ShopFeedback.h"

namespace customers {

money::Cents Markup(const ItemClass& sold) {
  const auto price = money::FromDollars(sold.CurrentPrice);
  const auto base = money::FromDollars(sold.DefaultPrice);
  return price && base && *price > *base ? *price - *base : 0;
}

void AddToProfit(money::Cents markup) {
  // Summed in cents, so the day's profit stays exact to the cent however many sales it adds.
  if (markup > 0)
    DayFinalizerData::ProfitValue =
        money::ToDollars(money::FromDollars(DayFinalizerData::ProfitValue).value_or(0) + markup);
}

void CountAndReview(const NPC& customer, const Reviews& reviews) {
  DailyStats::customerServed += 1.0f;
  if (customer.unsatisfied) ++DailyStats::AngryCustomer;
  // The skipped slot was never this customer's claim: its reservation, if any, is another's.
  if (!customer.pricyItemId.empty()) {
    stock::Toast(customer.pricyItemId + kTooPricyTail);
    return;
  }
  stock::Toast(reviews[size_t(eng::Random::Range(0, int(reviews.size())))]);
  ++DailyStats::HappyCustomer;
}

}  // namespace customers
