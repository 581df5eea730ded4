#pragma once
// The counting and review step that ends every sale, at the main register or by an employee:
// an unsatisfied customer counts as angry; one that skipped a too-pricy slot says so (and the
// slot's reservation is released), any other gives one of the reviews and counts as happy;
// every sale counts as served.
#include <span>
#include <string>

class NPC;

namespace sale {

inline constexpr const char* kMainReviews[] = {
    "This shop is so good, I love the good prices", "Best shop in town, I love to buy here",
    "You are not greedy, so I give you a 5 star rating", "I love this shop!", "Thank you! Have a nice day!"};

std::string PricyText(const std::string& itemId);
void CountAndReview(NPC& customer, std::span<const char* const> reviews);

}  // namespace sale
