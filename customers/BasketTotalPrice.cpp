#include "customers/BasketTotalPrice.h"

#include "engine/ui/Text.h"

eng::Ref<eng::Text> BasketTotalPrice::BasketComputerPrice;
money::Cents BasketTotalPrice::ValueCents = 0;
money::DollarView BasketTotalPrice::Value{BasketTotalPrice::ValueCents};
std::shared_ptr<std::vector<eng::ObjRef>> BasketTotalPrice::globalBasket = std::make_shared<std::vector<eng::ObjRef>>();

std::string BasketTotalPrice::Label(money::Cents total) { return money::FormatF2(total) + "$"; }

void BasketTotalPrice::Start() {
  // The list may still be the last served customer's of an earlier day: it is shared, so
  // emptying it touches nothing that has gone.
  if (globalBasket) globalBasket->clear();
  else globalBasket = std::make_shared<std::vector<eng::ObjRef>>();
  ValueCents = 0;
  BasketComputerPrice = gameObject()->GetComponent<eng::Text>();
}

void BasketTotalPrice::Update() {
  if (eng::Text* t = BasketComputerPrice.get()) t->text = Label(ValueCents);
}
