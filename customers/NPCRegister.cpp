// The customer at the main register: the queue, the counter and holding out the card or cash.
#include <cmath>

#include "customers/BasketTotalPrice.h"
#include "customers/CashierQueue.h"
#include "customers/CheckoutItemParts.h"
#include "customers/NPC.h"
#include "customers/Occupy.h"
#include "engine/anim/Animator.h"
#include "engine/core/EulerAngles.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace {

double Now() { return eng::E().time.time; }

// Null once the shop is gone or being destroyed. The routines below ask again after a wait instead
// of keeping the pointer across it.
ShopVariable* Shop() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return s && !s->IsDestroyed() ? s : nullptr;
}

GlobalVariables* Hub() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  return g && !g->IsDestroyed() ? g : nullptr;
}

// The first spot of the list that carries an Occupy and is free.
eng::GameObject* FreeSpot(const std::vector<eng::ObjRef>& spots) {
  // List order decides: with the first two spots occupied the third is returned, and null when
  // none is free. Spots without an Occupy are passed over, so callers may use that component on
  // the result unchecked.
  for (const eng::ObjRef& r : spots) {
    eng::GameObject* spot = r.get();
    const Occupy* o = spot && !spot->IsDestroyed() ? spot->GetComponent<Occupy>() : nullptr;
    if (o && !o->Occupied) return spot;
  }
  return nullptr;
}

// A missing target counts as not reached. The distance includes height, so a target on another
// level is not near.
bool Near(const eng::GameObject& a, const eng::GameObject* b) {
  return b && glm::distance(a.position(), b->position()) <= NPC::kArrival;
}

}  // namespace

// Claims a queue spot, walks there, and joins NPC_QUEUE only when no customer is in progress. The
// turn itself starts later, through ContinueToPackOut.
eng::Routine NPC::WaitAtMain() {
  phase = "toQueue";
  // With every spot taken it stands and tries again each frame; a called customer frees its
  // spot a moment after the call.
  eng::GameObject* spot = FreeSpot(Shop() ? Shop()->WaitCheckOut : std::vector<eng::ObjRef>{});
  if (!spot) {
    eng::Log::Info("Warning: customer " + gameObject()->name + ": every queue spot is taken; it waits for one");
    SetTarget({});
    // The wait also ends when the shop goes, hence the second test before the list is searched
    // again.
    co_await eng::WaitUntil([] {
      const ShopVariable* s = Shop();
      return !s || FreeSpot(s->WaitCheckOut);
    });
    if (!Shop()) co_return;
    spot = FreeSpot(Shop()->WaitCheckOut);
  }
  // Marked before the walk begins, so another customer searching meanwhile gets a different spot.
  spot->GetComponent<Occupy>()->Occupied = true;
  actualTarget = currentWait = spot->self();
  SetTarget(actualTarget);
  const double limit = Now() + kWalkLimit;
  // Either arrival or the time limit ends this wait; the distance is measured again below to tell
  // which it was.
  co_await eng::WaitUntil([this, limit] { return Near(*gameObject(), actualTarget.get()) || Now() >= limit; });
  if (!Near(*gameObject(), actualTarget.get())) {
    // No way to the register: the stand-in end, so nobody waits for ever.
    if (eng::GameObject* s = currentWait.get()) s->GetComponent<Occupy>()->Occupied = false;
    currentWait = actualTarget = {};
    StartRoutine(PayNothing());
    co_return;
  }
  phase = "atQueue";
  co_await eng::WaitWhile([] {
    const ShopVariable* s = Shop();
    const CashierQueue* q = s ? s->cashierQueue.get() : nullptr;
    return q && q->customerInProgress;
  });
  ShopVariable* shop = Shop();
  CashierQueue* queue = shop ? shop->cashierQueue.get() : nullptr;
  if (!queue) co_return;
  phase = "queued";
  iAmWaiting = true;
  queue->NPC_QUEUE.push_back(ref());
  // Joining an idle register in cashier mode has to start the check itself. With a current
  // customer set, the newcomer just stays in the queue.
  if (!queue->currentNPC.get() && shop->currentlyCashierMode) queue->CheckQueue();
}

void NPC::ContinueToPackOut() { StartRoutine(Continue()); }

eng::Routine NPC::Continue() {
  phase = "toCounter";
  // BasketCount is provisional here and is corrected after the laying out to what really lies on
  // the counter.
  if (GlobalVariables* g = Hub()) {
    g->ScannedCount = 0;
    g->BasketCount = int(myBasketItems.size());
  }
  // The old list is emptied before the pointer moves; clearing after the assignment would empty
  // this customer's own basket.
  if (BasketTotalPrice::globalBasket) BasketTotalPrice::globalBasket->clear();
  BasketTotalPrice::globalBasket = myBasketItems.shared();
  co_await eng::WaitSeconds{kSettle};

  if (eng::GameObject* s = currentWait.get())
    if (Occupy* o = s->GetComponent<Occupy>()) o->Occupied = false;
  ShopVariable* shop = Shop();
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = true;
  SetTarget(shop ? shop->UnpackZone : eng::ObjRef{});
  co_await eng::WaitSeconds{kSettle};
  const double limit = Now() + kWalkLimit;
  // Unlike the walk to the queue, reaching the limit does not end the turn: the items are laid out
  // from wherever the customer stands.
  co_await eng::WaitUntil([this, limit] {
    const ShopVariable* s = Shop();
    return !s || Near(*gameObject(), s->UnpackZone.get()) || Now() >= limit;
  });

  phase = "layingOut";
  FaceCashier();
  if (eng::GameObject* b = Basket.get()) b->SetActive(false);
  int count = 0;
  // The list is shared with the checkout; walk a copy of the handles.
  const std::vector<eng::ObjRef> items(myBasketItems.begin(), myBasketItems.end());
  for (const eng::ObjRef& r : items) {
    shop = Shop();
    eng::GameObject* spot = shop ? FreeSpot(shop->CheckoutSlots) : nullptr;
    eng::GameObject* item = r.get();
    // Items that are gone or find no free spot are skipped and not counted. With five items and
    // three free spots, count ends at 3 and BasketCount drops from 5 to 3.
    if (!spot || !item || item->IsDestroyed()) continue;
    spot->GetComponent<Occupy>()->Occupied = true;
    occupiedTransforms.push_back(spot->self());
    LayOut(*item, *spot);
    ++count;
    co_await eng::WaitSeconds{kSettle};
  }
  // Runs before the empty case below, so a turn with nothing laid out leaves BasketCount at 0.
  if (GlobalVariables* g = Hub(); g && g->BasketCount != count) g->BasketCount = count;
  if (eng::GameObject* b = Basket.get()) b->SetActive(false);
  if (count == 0) {
    // Nothing lies on the counter, so no scan would ever end this turn: it leaves unpaid and
    // the next customer is called.
    eng::Log::Info("Customer " + gameObject()->name + " laid out nothing; it leaves unpaid");
    if (CashierQueue* queue = (shop = Shop()) ? shop->cashierQueue.get() : nullptr) queue->SaleDone(*this);
    StartRoutine(PayNothing());
    co_return;
  }
  phase = "atCounter";
}

// The item takes over the spot's position and rotation, with its local scale reset to one, before
// it is made a checkout item.
void NPC::LayOut(eng::GameObject& item, eng::GameObject& spot) {
  item.SetParent(spot.self(), false);
  item.SetLocalPosition(glm::vec3(0.0f));
  item.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  item.SetLocalScale(glm::vec3(1.0f));
  customers::MakeCheckoutItem(item, OptimizedLight);
}

void NPC::FaceCashier() {
  const ShopVariable* shop = Shop();
  const eng::GameObject* cam = shop ? shop->shopCamera.get() : nullptr;
  if (!cam) return;
  // Height is dropped so the customer only turns about the vertical axis and never tilts. A camera
  // straight along +z gives 0 degrees, one along +x gives 90.
  glm::vec3 flat = cam->position() - gameObject()->position();
  flat.y = 0.0f;
  if (glm::length(flat) < 1e-4f) return;  // straight above: keep the rotation
  gameObject()->SetRotation(eng::QuatFromEuler({0.0f, glm::degrees(std::atan2(flat.x, flat.z)), 0.0f}));
}

void NPC::ShowCard() { StartRoutine(ShowMyCard()); }
void NPC::ShowCash() { StartRoutine(ShowMyCash()); }
eng::Routine NPC::ShowMyCard() { return ShowProp(BankCard); }
eng::Routine NPC::ShowMyCash() { return ShowProp(CashHandy); }

eng::Routine NPC::ShowProp(eng::ObjRef prop) {
  phase = "paying";
  // The agent's own turning is held off for the half second, so it cannot undo the turn to the
  // cashier; the second FaceCashier corrects for any movement meanwhile.
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = false;
  FaceCashier();
  co_await eng::WaitSeconds{0.5f};
  FaceCashier();
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = true;
  if (eng::Animator* a = npcAnimator.get()) a->CrossFade("HoldCard", 0.1f);
  if (eng::GameObject* p = prop.get()) p->SetActive(true);
}
