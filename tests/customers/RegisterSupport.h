#pragma once
// Shared by the register tests: the register's parts in the scene, walking into the register
// zone, and customers who have shopped and come to pay.
#include "CustomerTestSupport.h"
#include "customers/CashierTrigger.h"
#include "customers/InteractObject.h"
#include "engine/input/TouchInput.h"
#include "player/Raycasting.h"

namespace cust {

inline const glm::vec3 kZone{4.3f, 0.0f, -4.5f};  // behind the counter

inline CashierQueue& Queue() { return *Shop().cashierQueue; }
inline eng::GameObject* Named(const char* name) { return eng::E().Find(name, true); }
inline bool Shown(const char* name) {
  const eng::GameObject* g = Named(name);
  return g && g->activeInHierarchy();
}
inline Occupy& SpotMark(const eng::ObjRef& spot) { return *spot->GetComponent<Occupy>(); }

// The player walks into the register zone.
inline void EnterZone(Harness& h) {
  h.Teleport(kZone);
  h.Frames(2);
}

// A customer at the window of an open shop who takes `wanted` items; run until it shops.
inline NPC* Shopper(Harness& h, int wanted) {
  NPC* c = NewCustomer(Shop().LookWaypoints[3]->position());
  h.Frames(1);
  eng::E().random.ScriptInts({wanted});
  EXPECT_TRUE(RunUntil(h, [c] { return c->phase == "shopping"; }, 30.0f));
  return c;
}

// The items of the served customer lying on the counter as checkout items.
inline std::vector<InteractObject*> LaidItems(const NPC& c) {
  std::vector<InteractObject*> out;
  for (const eng::ObjRef& r : c.myBasketItems)
    if (eng::GameObject* g = r.get())
      if (InteractObject* tap = g->GetComponent<InteractObject>()) out.push_back(tap);
  return out;
}

}  // namespace cust
