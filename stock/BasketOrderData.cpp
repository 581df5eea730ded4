#include "stock/BasketOrderData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/ui/Text.h"
#include "stock/ShopFeedback.h"
#include "stock/UpdateTotalBalance.h"

namespace {
UpdateTotalBalance* Basket() {
  GlobalVariables* g = stock::Hub();
  return g ? g->totalBalance.get() : nullptr;
}
}  // namespace

std::string BasketOrderData::Label() const { return ItemID + " x" + eng::FormatNumber(Quanity); }

void BasketOrderData::SetOrderData() {
  if (eng::Text* t = ItemName.get()) t->text = Label();
  // Shown to the cent: 3 x 1.2 is 3.6000001 in floats, which no price list prints.
  if (eng::Text* t = ItemCalculatedPrice.get()) t->text = "$" + eng::FormatNumber(std::round(Price * 100.0f) / 100.0f);
  if (UpdateTotalBalance* b = Basket()) b->UpdateTotal();
}

void BasketOrderData::RemoveOrder() {
  std::erase(UpdateTotalBalance::currentBasketItems, object());
  eng::E().Destroy(gameObject());
  if (UpdateTotalBalance* b = Basket()) b->UpdateTotal();
}

const eng::MethodTable* BasketOrderData::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(BasketOrderData, RemoveOrder)};
  return &table;
}
