/*
 * Serves the main register's queue one customer at a time. CheckQueue claims the register by
 * raising customerInProgress and starts that customer's packing out; SaleDone releases it and
 * calls CheckQueue again, so one sale leads to the next.
 */
#include "customers/CashierQueue.h"

#include <algorithm>

#include "customers/NPC.h"
#include "customers/Occupy.h"
#include "shop_state/ShopVariable.h"

void CashierQueue::Awake() {
  NPC_QUEUE.clear();
  currentNPC = {};
  customerInProgress = false;
}

void CashierQueue::Start() {
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (!shop) return;
  int spots = 0;
  // Adds 1 for a slot that still exists and carries an Occupy, otherwise 0.
  for (const eng::ObjRef& r : shop->CheckoutSlots) spots += r.get() && r->GetComponent<Occupy>();
  // Fewer would leave items of a full basket unlaid, so never scanned nor paid.
  if (spots < kMinCounterSpots)
    eng::Log::Error("Main register: " + std::to_string(spots) + " counter spots, at least " +
                    std::to_string(kMinCounterSpots) + " are needed");
  if (shop->WaitCheckOut.empty()) eng::Log::Error("Main register: no queue spots; customers pay nothing and leave");
}

void CashierQueue::CheckQueue() {
  if (customerInProgress) return;
  // Runs before the loop below, which uses r.get() without a null check.
  std::erase_if(NPC_QUEUE, [](const eng::Ref<NPC>& r) {
    const NPC* c = r.get();
    return !c || c->IsDestroyed() || c->gameObject()->IsDestroyed();
  });
  for (const eng::Ref<NPC>& r : NPC_QUEUE) {
    NPC* c = r.get();
    // A customer not yet waiting is passed over but keeps its place, so one further back can be
    // called first.
    if (!c->iAmWaiting) continue;
    customerInProgress = true;
    currentNPC = r;
    c->iAmHandled = true;
    c->ContinueToPackOut();
    return;
  }
}

void CashierQueue::SaleDone(NPC& served) {
  // Must come before CheckQueue, or the served customer, still listed, could be called again.
  std::erase(NPC_QUEUE, served.ref());
  currentNPC = {};
  customerInProgress = false;
  if (!NPC_QUEUE.empty()) CheckQueue();
}

const eng::MethodTable* CashierQueue::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(CashierQueue, CheckQueue)};
  return &table;
}
