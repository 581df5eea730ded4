/*
 * Builds JSON about the customers and their spawner by walking the engine's objects at the moment
 * of the call, and keeps nothing between calls. For a customer it follows the refs to slots,
 * basket items and vending machines; dead slots and items are left out, a missing machine becomes
 * null. For the spawner it turns the due time into seconds left.
 */
#include "content/harness/CustomerState.h"

#include "content/harness/Harness.h"
#include "customers/NPC.h"
#include "customers/NPC_Spawner.h"
#include "customers/SellData.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SlotData.h"
#include "stock/VendingMachineData.h"

using nlohmann::json;

namespace {
json VendingId(const eng::Ref<VendingMachineData>& r) {
  const VendingMachineData* m = r.get();
  return m ? json(m->UniqueID) : json(nullptr);
}
}  // namespace

json CustomersJson() {
  json out = json::array();
  for (NPC* c : eng::E().FindObjectsOfType<NPC>(false)) {
    if (c->gameObject()->IsDestroyed()) continue;
    json wanted = json::array(), reserved = json::array(), basket = json::array();
    for (const eng::Ref<SlotData>& r : c->ourDesire) {
      SlotData* s = r.get();
      if (!s || !s->someoneDesire) continue;  // taken, skipped or gone
      const ShelfDataHolder* unit = s->Unit();
      // Both lists grow together, so entry i of each is the same slot; a slot with an empty class
      // list still adds an empty string to keep them in step.
      reserved.push_back((unit ? unit->UniqueID : std::string()) + s->gameObject()->name);
      wanted.push_back(s->ClassList.empty() ? std::string() : s->ClassList.front().ItemID);
    }
    for (const eng::ObjRef& r : c->myBasketItems)
      if (eng::GameObject* item = r.get())
        if (const SellData* d = item->GetComponent<SellData>(); d && !d->ClassList.empty())
          basket.push_back(d->ClassList.front().ItemID);
    out.push_back({{"id", c->customerId},
                   {"name", c->gameObject()->name},
                   {"phase", c->phase},
                   {"tag", c->gameObject()->tag},
                   {"position", VectorJson(c->gameObject()->position())},
                   {"wants", c->HowMuchWeNeed},
                   {"unsatisfied", c->unsatisfied},
                   {"wanted", wanted},
                   {"reserved", reserved},
                   {"basket", basket},
                   {"vendingMachine", VendingId(c->vendingMachineDataLocal)},
                   {"waitingFor", VendingId(c->vendingMachineDataOccupied)}});
  }
  return out;
}

json SpawnerJson() {
  const NPC_Spawner* s = eng::E().FindObjectOfType<NPC_Spawner>(false);
  if (!s) return nullptr;
  // The due time becomes a delay: nextSpawnAt 42.5 at time 40 gives 2.5, and at time 43 gives 0
  // instead of -0.5. A negative nextSpawnAt gives null.
  const double left = s->nextSpawnAt - eng::E().time.time;
  return {{"spawned", s->spawned},
          {"nextIn", s->nextSpawnAt < 0.0 ? json(nullptr) : FloatJson(float(std::max(0.0, left)))},
          {"holding", s->holding[0] ? json(s->holding) : json(nullptr)}};
}
