#include "customers/SaleReview.h"

#include "customers/NPC.h"
#include "engine/core/Random.h"
#include "shop_state/DailyStats.h"
#include "stock/ShopFeedback.h"
#include "stock/SlotData.h"

namespace sale {

std::string PricyText(const std::string& itemId) {
  return itemId + " was too pricy for me. But everything else is okay.";
}

void CountAndReview(NPC& customer, std::span<const char* const> reviews) {
  if (customer.unsatisfied) ++DailyStats::AngryCustomer;
  // A skipped slot counts even when its unit has gone since.
  if (customer.pricySlot.get() || !customer.pricyItemId.empty()) {
    if (SlotData* pricy = customer.pricySlot.get()) pricy->someoneDesire = false;
    // The item as it was when skipped: the slot may have been emptied since.
    stock::Toast(PricyText(customer.pricyItemId));
  } else if (!reviews.empty()) {
    stock::Toast(reviews[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(reviews.size())))]);
    ++DailyStats::HappyCustomer;
  }
  DailyStats::customerServed += 1.0f;
}

}  // namespace sale
