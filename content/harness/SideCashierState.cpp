#include "content/harness/SideCashierState.h"

#include "content/harness/Harness.h"
#include "customers/NPC.h"
#include "customers/SideCashier.h"
#include "customers/SideCashierDeducter.h"
#include "shop_state/ShopVariable.h"

using nlohmann::json;

json SideCashiersJson() {
  json out = json::array();
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (!shop) return out;
  for (const eng::Ref<SideCashier>& r : shop->CurrentSideCashiers) {
    const SideCashier* s = r.get();
    if (!s || s->IsDestroyed()) continue;
    const eng::GameObject* g = s->gameObject();
    const NPC* holder = s->claimant.get();
    const SideCashierDeducter* fee = g->GetComponentInChildren<SideCashierDeducter>();
    json nextFee = nullptr;
    if (fee && fee->nextCheckAt >= 0.0)
      nextFee = FloatJson(float(std::max(0.0, fee->nextCheckAt - eng::E().time.time)));
    json sale = nullptr;
    if (holder && holder->phase == "sideServed")
      sale = {{"customer", holder->customerId},
              {"scanned", s->scanned},
              {"items", s->EmployeeItem.size()},
              {"sum", money::FormatF2(holder->automaticValue)}};
    out.push_back({{"id", s->UniqueID},
                   {"position", VectorJson(g->position())},
                   {"rotation", VectorJson(g->eulerAngles())},
                   {"occupiedBy", holder ? json(holder->customerId) : json(nullptr)},
                   {"nextFeeIn", nextFee},
                   {"sale", sale}});
  }
  return out;
}
