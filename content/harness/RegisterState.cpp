/*
 * Builds a snapshot of the main register as one JSON object, read straight from the shop's
 * globals, the queue, the basket and the register screen's own labels. It changes nothing in the
 * game. Game-side values and on-screen texts are reported side by side, so a test can compare what
 * the shop holds with what the player sees.
 */
#include "content/harness/RegisterState.h"

#include "content/harness/Harness.h"
#include "customers/BasketSellData.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashierQueue.h"
#include "customers/CashierTrigger.h"
#include "customers/InteractObject.h"
#include "customers/NPC.h"
#include "customers/SellData.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

using nlohmann::json;

namespace {

// Null stands for no customer or one whose object is destroyed.
json Id(const NPC* c) { return c && !c->gameObject()->IsDestroyed() ? json(c->customerId) : json(nullptr); }

std::string TextOf(const eng::Ref<eng::Text>& t) { return t.get() ? t->text : std::string(); }

}  // namespace

json RegisterJson() {
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  const GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  // With no shop there is no register to describe, so the whole result is null; a missing queue or
  // GlobalVariables gives empty or zero values instead.
  if (!shop) return nullptr;
  const CashierQueue* q = shop->cashierQueue.get();
  json queue = json::array();
  if (q)
    for (const eng::Ref<NPC>& r : q->NPC_QUEUE) queue.push_back(Id(r.get()));
  json counter = json::array();
  if (BasketTotalPrice::globalBasket)
    for (const eng::ObjRef& r : *BasketTotalPrice::globalBasket) {
      const eng::GameObject* item = r.get();
      if (!item || item->IsDestroyed()) continue;
      const SellData* d = item->GetComponent<SellData>();
      const InteractObject* tap = item->GetComponent<InteractObject>();
      counter.push_back({{"item", d && !d->ClassList.empty() ? d->ClassList.front().ItemID : std::string()},
                         {"laid", tap != nullptr},
                         {"scanned", tap && tap->Scanned}});
    }
  json rows = json::array();
  // Just direct children with a BasketSellData become rows; other children of the list are passed
  // over.
  if (const eng::GameObject* list = shop->ShopUIContent.get())
    for (const eng::ObjRef& r : list->children())
      if (const eng::GameObject* row = r.get(); row && !row->IsDestroyed())
        if (const BasketSellData* d = row->GetComponent<BasketSellData>())
          rows.push_back({{"item", TextOf(d->ItemUI)}, {"price", TextOf(d->PriceUI)}});
  const eng::GameObject* leave = CashierTrigger::LeaveGlobal.get();
  return {{"cashierMode", shop->currentlyCashierMode},
          {"queue", queue},
          {"called", Id(q ? q->currentNPC.get() : nullptr)},
          {"inProgress", q && q->customerInProgress},
          {"counter", counter},
          {"basketCount", g ? g->BasketCount : 0},
          {"scannedCount", g ? g->ScannedCount : 0},
          {"sellProgress", shop->SellProgress},
          {"rows", rows},
          {"total", double(BasketTotalPrice::ValueCents) / 100.0},
          {"totalText", TextOf(BasketTotalPrice::BasketComputerPrice)},
          {"leaveShown", leave && leave->activeInHierarchy()}};
}
