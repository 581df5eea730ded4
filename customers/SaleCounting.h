#pragma once
// The bookkeeping every paid sale shares, whoever served it: the day's markup of each item, and
// the counting and review of the customer once it has paid.
#include <array>

#include "shop_state/ItemClass.h"
#include "shop_state/Money.h"

class NPC;

namespace customers {

using Reviews = std::array<const char*, 5>;

// The reviews of a sale at the main register.
inline constexpr Reviews kMainReviews = {
    "This shop is so good, I love the good prices", "Best shop in town, I love to buy here",
    "You are not greedy, so I give you a 5 star rating", "I love this shop!", "Thank you! Have a nice day!"};

inline constexpr const char* kTooPricyTail = " was too pricy for me. But everything else is okay.";

// The part of the sold price above the item's default price, in cents (0 when none).
money::Cents Markup(const ItemClass& sold);
// Adds a sale's markup to the day's profit.
void AddToProfit(money::Cents markup);
// Counts the customer served, angry when it was unsatisfied; one that skipped a too-pricy slot
// names that item, else one of the reviews shows and it counts as happy.
void CountAndReview(const NPC& customer, const Reviews& reviews);

}  // namespace customers
