#pragma once
// The checkout screen's total: the prices of the served customer's scanned items, in cents, and
// that customer's basket. Its label shows the total each frame ("F2" + "$"). The first frame of
// each scene empties both, so a day started with a total pending shows 0.00.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/DollarView.h"
#include "shop_state/Money.h"

namespace eng {
class Text;
}  // namespace eng

class BasketTotalPrice : public eng::Behaviour<BasketTotalPrice> {
 public:
  static eng::Ref<eng::Text> BasketComputerPrice;
  static money::Cents ValueCents;
  static money::DollarView Value;  // ValueCents in dollars
  // The served customer's basket: the very list the customer holds (shared), never a pointer
  // into the customer.
  static std::shared_ptr<std::vector<eng::ObjRef>> globalBasket;

  // The label's text for a total.
  static std::string Label(money::Cents total);

  void Start() override;
  void Update() override;
};
