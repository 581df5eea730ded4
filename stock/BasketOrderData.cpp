/*
 * Writes one basket line's labels and asks the hub's UpdateTotalBalance for a new total when the
 * line is filled in or removed. If the hub or the balance is missing, the recompute is skipped.
 */
#include "stock/BasketOrderData.h"

#include <algorithm>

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
  if (eng::Text* t = ItemCalculatedPrice.get()) t->text = "$" + money::FormatShort(PriceCents);
  if (UpdateTotalBalance* b = Basket()) b->UpdateTotal();
}

void BasketOrderData::RemoveOrder() {
  // Taken off the shared list before UpdateTotal runs, so the new total cannot find this line
  // there.
  std::erase(UpdateTotalBalance::currentBasketItems, object());
  eng::E().Destroy(gameObject());
  if (UpdateTotalBalance* b = Basket()) b->UpdateTotal();
}

const eng::MethodTable* BasketOrderData::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(BasketOrderData, RemoveOrder)};
  return &table;
}
