// The booking of one scanned item: its row on the checkout screen, the total and the day's
// profit, and after the last item the served customer holds out its card or cash.
#include "customers/AnimateObject.h"
#include "customers/BasketSellData.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashierQueue.h"
#include "customers/CashierTrigger.h"
#include "customers/CheckoutItemParts.h"
#include "customers/NPC.h"
#include "customers/PaymentRule.h"
#include "customers/SaleCounting.h"
#include "customers/SellData.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace {

void SetText(const eng::Ref<eng::Text>& t, const std::string& text) {
  if (eng::Text* l = t.get()) l->text = text;
}

// One row for the item: its id and "$" + its price.
void AddRow(const ShopVariable& shop, const ItemClass& r) {
  eng::GameObject* list = shop.ShopUIContent.get();
  eng::GameObject* tmpl = shop.ShopUIContentPrefab.get();
  if (!list || !tmpl) {
    eng::Log::Error("Checkout screen: no row list or row template; the row is not shown");
    return;
  }
  eng::GameObject* row = eng::E().Instantiate(tmpl, list);
  row->SetActive(true);
  if (const BasketSellData* d = row->GetComponent<BasketSellData>()) {
    SetText(d->ItemUI, r.ItemID);
    SetText(d->PriceUI, "$" + eng::FormatNumber(r.CurrentPrice));
  }
}

}  // namespace

eng::Routine AnimateObject::ScanComplete() {
  co_await eng::WaitSeconds{0.1f};
  eng::GameObject* self = gameObject();
  customers::ReleaseCheckoutItem(*self);
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  const SellData* sold = self->GetComponent<SellData>();
  if (sold && !sold->ClassList.empty()) {
    const ItemClass& r = sold->ClassList.front();
    if (shop) AddRow(*shop, r);
    const money::Cents price = money::FromDollars(r.CurrentPrice).value_or(0);
    BasketTotalPrice::ValueCents += price;
    // Only the markup above the market price is profit; a price at or below it adds nothing.
    customers::AddToProfit(customers::Markup(r));
  } else {
    eng::Log::Error("Checkout item " + self->name + " carries no sale record; it adds nothing");
  }
  co_await eng::WaitSeconds{0.01f};
  shop = ShopVariable::ShopGlobal.get();
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (shop) shop->SellProgress = false;
  if (eng::GameObject* leave = CashierTrigger::LeaveGlobal.get()) leave->SetActive(true);
  if (!g) co_return;
  g->InteractProgress = false;
  if (eng::Button* b = g->InteractButton.get()) b->interactable = true;
  if (g->ScannedCount < g->BasketCount) co_return;
  CashierQueue* queue = shop ? shop->cashierQueue.get() : nullptr;
  NPC* served = queue ? queue->currentNPC.get() : nullptr;
  const customers::Payment pay = customers::ChoosePayment(eng::Random::Value(), BasketTotalPrice::ValueCents);
  if (served) {
    if (pay == customers::Payment::Card) served->ShowCard();
    else served->ShowCash();
  }
  g->BasketCount = 0;
  g->ScannedCount = 0;
}
