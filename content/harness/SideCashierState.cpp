/*
 * Walks the side-cashier stations of the scene and turns each one not yet destroyed into a JSON
 * object. It only reads: the holder comes from the station's claimant, the fee time from the
 * deducter found among the station's children, and the sale from the holder's phase together with
 * the station's own counters.
 */
#include "content/harness/SideCashierState.h"

#include "content/harness/Harness.h"
#include "customers/NPC.h"
#include "customers/SideCashier.h"
#include "customers/SideCashierDeducter.h"

using nlohmann::json;

json SideCashiersJson() {
  json out = json::array();
  // Every station of the scene, also one in the frame before its first (which lists it).
  for (const SideCashier* s : eng::E().FindObjectsOfType<SideCashier>(false)) {
    if (s->IsDestroyed()) continue;
    const eng::GameObject* g = s->gameObject();
    const NPC* holder = s->claimant.get();
    const SideCashierDeducter* fee = g->GetComponentInChildren<SideCashierDeducter>();
    json nextFee = nullptr;
    // A negative nextCheckAt leaves null. A check already due gives 0, not a negative wait: due at
    // 100, now 100.5, max(0, -0.5) is 0.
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
