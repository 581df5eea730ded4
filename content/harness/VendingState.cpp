/*
 * Lists the vending machines as JSON and finds each one's customer by searching the customers,
 * because the link is read from the customer's side.
 */
#include "content/harness/VendingState.h"

#include "content/harness/Harness.h"
#include "customers/NPC.h"
#include "stock/VendingMachineData.h"

using nlohmann::json;

json VendingMachinesJson() {
  json out = json::array();
  const auto customers = eng::E().FindObjectsOfType<NPC>(false);
  for (const VendingMachineData* m : eng::E().FindObjectsOfType<VendingMachineData>(false)) {
    const eng::GameObject* g = m->gameObject();
    if (g->IsDestroyed()) continue;
    json by = nullptr;
    // The search does not stop at a match, so the last customer pointing at this machine is
    // reported. The claimed flag comes from the machine itself and is independent of this result.
    for (const NPC* c : customers)
      if (!c->gameObject()->IsDestroyed() && c->vendingMachineDataLocal.get() == m) by = c->customerId;
    out.push_back({{"id", m->UniqueID},
                   {"position", VectorJson(g->position())},
                   {"rotation", VectorJson(g->eulerAngles())},
                   {"claimed", m->currentlyOccupied},
                   {"claimedBy", by},
                   {"inService", m->InService()},
                   {"nextFeeAt", m->NextFeeAt() < 0.0 ? json(nullptr) : json(m->NextFeeAt())}});
  }
  return out;
}
