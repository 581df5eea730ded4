/*
 * Writes float dollars into the referenced cents and prints them as text.
 */
#include "shop_state/DollarView.h"

#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace money {

// An amount FromDollars rejects, such as NaN, leaves the old cents untouched.
DollarView& DollarView::operator=(float dollars) {
  if (const auto c = FromDollars(dollars))
    cents_ = *c;
  else
    eng::Log::Error("Money: refused to set " + eng::FormatNumber(dollars) + " dollars");
  return *this;
}

std::ostream& operator<<(std::ostream& os, const DollarView& v) { return os << FormatF2(v.cents()); }

}  // namespace money
