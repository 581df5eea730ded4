#pragma once
// Shared by the customer tests: the spawner, the customers in the scene, a stocked shelf unit in
// front of the player, and running the game until something has happened.
#include <functional>
#include <vector>

#include "../stock/ShelfTestSupport.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashierQueue.h"
#include "customers/NPC.h"
#include "customers/Occupy.h"
#include "customers/NPC_Spawner.h"
#include "customers/ShopItemGiver.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace cust {

inline NPC_Spawner* CustomerSpawner() { return eng::E().FindObjectOfType<NPC_Spawner>(false); }
inline ShopVariable& Shop() { return *ShopVariable::ShopGlobal; }
inline ShopItemGiver& Giver() { return *Shop().shopItemGiver; }

inline std::vector<NPC*> Customers() {
  std::vector<NPC*> out;
  for (NPC* c : eng::E().FindObjectsOfType<NPC>(false))
    if (!c->gameObject()->IsDestroyed()) out.push_back(c);
  return out;
}

// Frames until the condition holds or the game time runs out; true when it held.
inline bool RunUntil(Harness& h, const std::function<bool()>& done, float seconds) {
  const float dt = eng::E().time.deltaTime > 0.0f ? eng::E().time.deltaTime : 1.0f / 60.0f;
  const int frames = int(seconds / dt) + 1;
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    h.Frames(1);
  }
  return done();
}

// No customer comes unless a test makes one.
inline void StopSpawner() {
  if (NPC_Spawner* s = CustomerSpawner()) eng::E().Destroy(s->gameObject());
}

// A customer made from a template at a point, as the spawner makes one.
inline NPC* NewCustomer(glm::vec3 at, const char* tmpl = "Customer A") {
  return eng::E().Instantiate(eng::E().FindTemplate(tmpl), at, glm::quat(1, 0, 0, 0))->GetComponent<NPC>();
}

// A single shelf in front of the player with `amount` of the item on its middle bar.
inline ShelfDataHolder* StockedShelf(Harness& h, const std::string& item, int amount) {
  ShelfDataHolder* unit = shelf::Place(h, shelf::kSingle);
  shelf::Stocked(h, shelf::Bar(unit, 1), item, amount);
  return unit;
}

inline std::vector<SlotData*> Reserved() {
  std::vector<SlotData*> out;
  for (SlotData* s : eng::E().FindObjectsOfType<SlotData>(false))
    if (s->someoneDesire) out.push_back(s);
  return out;
}

// What a sale's completion does, until the payment lands: the customer's items and the screen's
// rows go, its counter spots are freed, it leaves (counted out) and the queue calls the next.
inline void FinishSale(NPC& c) {
  for (const eng::ObjRef& r : c.myBasketItems)
    if (eng::GameObject* item = r.get()) eng::E().Destroy(item);
  c.myBasketItems.clear();
  for (const eng::ObjRef& r : c.occupiedTransforms)
    if (eng::GameObject* spot = r.get()) spot->GetComponent<Occupy>()->Occupied = false;
  if (eng::GameObject* rows = Shop().ShopUIContent.get())
    for (const eng::ObjRef& r : rows->children()) eng::E().Destroy(r.get());
  BasketTotalPrice::ValueCents = 0;
  c.gameObject()->tag = "deathNPC";
  c.phase = "leaving";
  if (eng::NavMeshAgent* a = c.aiPath.get()) a->SetTarget(Shop().LeaveWaypoints.front());
  if (c.counted) --Shop().CurrentPeopleInside;
  c.counted = false;
  Shop().cashierQueue->SaleDone(c);
}

// One step of a stand-in cashier: calls the queue when nobody is served and finishes the sale
// of a served customer whose items lie on the counter.
inline void ServeStep() {
  CashierQueue& q = *Shop().cashierQueue;
  if (!q.customerInProgress && !q.NPC_QUEUE.empty()) q.CheckQueue();
  if (NPC* c = q.currentNPC.get(); c && c->phase == "atCounter") FinishSale(*c);
}

// The customer queues, is called, lays out its items and is served; false when that does not
// happen within the time.
inline bool Served(Harness& h, NPC* c, float seconds = 60.0f) {
  const eng::Ref<NPC> ref = c->ref();
  return RunUntil(h, [ref] {
    NPC* n = ref.get();
    if (!n || n->phase == "leaving") return true;
    ServeStep();
    return false;
  }, seconds);
}

}  // namespace cust
