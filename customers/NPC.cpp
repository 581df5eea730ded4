#include "customers/NPC.h"

#include <algorithm>
#include <cmath>

#include "customers/BasketTotalPrice.h"
#include "customers/CashierQueue.h"
#include "customers/CheckoutChoice.h"
#include "customers/CheckoutItemParts.h"
#include "customers/Occupy.h"
#include "customers/PickBand.h"
#include "customers/SaleCompletion.h"
#include "customers/SellData.h"
#include "customers/SideCashier.h"
#include "customers/ShopItemGiver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EulerAngles.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/DataCreator.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"
#include "stock/ShelfDataHolder.h"
#include "stock/ShopFeedback.h"
#include "stock/SlotData.h"

namespace {

double Now() { return eng::E().time.time; }
// Waits compare with the engine's slack, so a 10 s wait at 60 Hz is 600 frames.
bool Passed(double since, double seconds) { return Now() + eng::kTimeEpsilon - since >= seconds; }

ShopVariable* Shop() { return ShopVariable::ShopGlobal.get(); }

// The slot still holds the item the customer chose, on a unit with a stand point.
bool Usable(SlotData* s) {
  if (!s || s->IsDestroyed() || !s->Occupied || s->ClassList.empty() || s->ClassList.front().ItemID.empty())
    return false;
  eng::GameObject* model = s->myValue.get();
  ShelfDataHolder* unit = s->Unit();
  return model && !model->IsDestroyed() && unit && !unit->IsDestroyed() && unit->arriveWaypoint.get();
}

}  // namespace

void NPC::Start() {
  myNPC = ref();
  eng::GameObject* g = gameObject();
  mySound = g->GetComponent<eng::AudioSource>();
  npcAnimator = g->GetComponent<eng::Animator>();
  aiPath = g->GetComponent<eng::NavMeshAgent>();
  getItemRoutine = StartRoutine(CheckTheShop());
}

void NPC::Update() {
  eng::Animator* a = npcAnimator.get();
  eng::NavMeshAgent* agent = aiPath.get();
  if (a && agent) a->SetFloat("Speed", glm::length(agent->velocity()));
}

void NPC::SetTarget(eng::ObjRef target) {
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->SetTarget(target);
}

bool NPC::HasTarget() const {
  const eng::NavMeshAgent* agent = aiPath.get();
  return agent && agent->target.get();
}

bool NPC::Arrived() const {
  const eng::NavMeshAgent* agent = aiPath.get();
  const eng::GameObject* t = agent ? agent->target.get() : nullptr;
  return t && glm::distance(gameObject()->position(), t->position()) <= kArrival;
}

int NPC::WindowSpot() const {
  const ShopVariable* shop = Shop();
  const int n = shop ? int(shop->LookWaypoints.size()) : 0;
  int lo = comingOther ? 7 : 0;
  int hi = std::min(comingOther ? 9 : 7, n);
  if (lo >= hi) {  // the second group is missing: use the first
    lo = 0;
    hi = std::min(7, n);
  }
  return hi > 0 ? eng::Random::Range(lo, hi) : -1;
}

void NPC::FaceWindow() {
  GlobalVariables* g = stock::Hub();
  const eng::GameObject* look = g ? g->WindowLook.get() : nullptr;
  if (!look) return;
  glm::vec3 flat = look->position() - gameObject()->position();
  flat.y = 0.0f;
  if (glm::length(flat) < 1e-4f) return;  // straight above or below: keep the rotation
  gameObject()->SetRotation(eng::QuatFromEuler({0.0f, glm::degrees(std::atan2(flat.x, flat.z)), 0.0f}));
}

eng::Routine NPC::CheckTheShop() {
  phase = "toWindow";
  ShopVariable* shop = Shop();
  if (const int spot = WindowSpot(); shop && spot >= 0) SetTarget(shop->LookWaypoints[size_t(spot)]);
  co_await eng::WaitSeconds{kSettle};
  const double limit = Now() + kWalkLimit;
  co_await eng::WaitUntil([this, limit] { return Arrived() || !HasTarget() || Now() >= limit; });

  phase = "atWindow";
  eng::NavMeshAgent* agent = aiPath.get();
  if (agent) agent->updateRotation = false;
  FaceWindow();
  SetTarget({});
  co_await eng::WaitSeconds{kSettle};
  if ((agent = aiPath.get())) {
    agent->updateRotation = true;
    agent->isStopped = true;
  }
  if (eng::Animator* a = npcAnimator.get()) a->Play(comingOther ? "HipWaitNoMirror" : "HipWait");
  const double since = Now();
  co_await eng::WaitUntil([since] {
    const ShopVariable* s = Shop();
    return (s && s->Open) || Passed(since, kWindowWait);
  });
  shop = Shop();
  if (!shop || !shop->Open) {
    Kill();
    if (eng::Animator* a = npcAnimator.get()) a->CrossFade("Movement", 0.1f);
    if ((agent = aiPath.get())) agent->isStopped = false;
    blockMe = true;
    co_return;
  }
  // Open: it looks on, even when the shop closes again meanwhile.
  phase = "looking";
  co_await eng::WaitSeconds{kLookSeconds};
  if (eng::Animator* a = npcAnimator.get()) a->CrossFade("Movement", 0.1f);
  if ((agent = aiPath.get())) agent->isStopped = false;

  // One customer chooses at a time, never while a fill registers its slots or a unit is being
  // destroyed (its bars are erased one by one and their slots are still listed).
  phase = "waiting";
  co_await eng::WaitWhile([] {
    const ShopVariable* s = Shop();
    const ShopItemGiver* giver = s ? s->shopItemGiver.get() : nullptr;
    const GlobalVariables* g = stock::Hub();
    return (giver && giver->chooseProgress) || (g && (g->refillProgress || g->shelfDestroy));
  });
  shop = Shop();
  ShopItemGiver* giver = shop ? shop->shopItemGiver.get() : nullptr;
  if (!giver) {
    eng::Log::Error("Customer " + gameObject()->name + ": no slot chooser in the scene; it leaves");
    Kill();
    co_return;
  }
  giver->chooseProgress = true;
  giver->currentNPC = myNPC;
  giver->GivePlayerItem();
}

void NPC::Kill() {
  phase = "leaving";
  ShopVariable* shop = Shop();
  SetTarget(shop && !shop->LeaveWaypoints.empty() ? shop->LeaveWaypoints.front() : eng::ObjRef{});
  gameObject()->tag = "deathNPC";
  if (shop && shop->CurrentShopItems.empty())
    stock::Toast(kEmptyShop);
  else if (shop && !shop->Open)
    stock::Toast(kClosedShop);
  else if (ourDesire.empty())
    stock::Toast(kPricy);
  StartRoutine(Leave());
}

eng::Routine NPC::Leave() {
  const double limit = Now() + kWalkLimit;
  co_await eng::WaitUntil([this, limit] { return Arrived() || Now() >= limit; });
  // The exit trigger normally took it on the way; this is the end for one it missed.
  eng::E().Destroy(gameObject());
}

void NPC::GetItem() { StartRoutine(GetItems()); }

eng::Routine NPC::GetItems() {
  for (size_t i = 0; i < ourDesire.size(); ++i) {
    const eng::Ref<SlotData> ref = ourDesire[i];
    SlotData* slot = ref.get();
    if (!Usable(slot)) {
      if (slot) Release(*slot);
      continue;
    }
    const eng::Ref<ShelfDataHolder> unit = slot->Unit()->ref();
    const eng::ObjRef stand = unit->arriveWaypoint;
    unit->SomeoneAtShelf = true;
    if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = true;
    SetTarget(stand);
    currentItem = ref;
    phase = "shopping";
    // A unit moved meanwhile carries its stand point along; one parked for too long is skipped.
    const double limit = Now() + kWalkLimit;
    co_await eng::WaitUntil([this, ref, limit] { return Arrived() || !HasTarget() || !Usable(ref.get()) || Now() >= limit; });
    const bool arrived = Arrived();
    SetTarget({});
    slot = ref.get();
    if (!arrived || !Usable(slot)) {
      if (slot) Release(*slot);
      if (ShelfDataHolder* u = unit.get()) u->SomeoneAtShelf = false;
      continue;
    }
    eng::GameObject* model = slot->myValue.get();
    const eng::GameObject* middle = MiddlePoint.get();
    ObjectDistance = (middle ? middle->position().y : gameObject()->position().y) - model->position().y;
    if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = false;
    if (const eng::GameObject* s = stand.get()) gameObject()->SetRotation(s->rotation());
    if (const GlobalVariables* g = stock::Hub(); g && g->itemData)
      for (const ItemClassData& e : g->itemData->itemDataList)
        if (e.ItemNameENG == slot->ClassList.front().ItemID) TierType = e.Tier;

    const customers::Pick pick = customers::PickFor(ObjectDistance);
    phase = "picking";
    if (eng::Animator* a = npcAnimator.get()) a->CrossFade(pick.state, 0.1f);
    co_await eng::WaitSeconds{pick.grab};
    slot = ref.get();
    if (!Usable(slot)) {  // erased or destroyed while the customer reached for it
      if (slot) Release(*slot);
      if (ShelfDataHolder* u = unit.get()) u->SomeoneAtShelf = false;
      continue;
    }
    // Once in the hand the item is off the shelf: the slot is emptied now, so nothing can
    // destroy or restock it under the customer's hand.
    model = slot->myValue.get();
    currentItemOut = model->self();
    Take(*slot);
    if (eng::GameObject* hand = NPC_Hand.get()) {
      model->SetParent(hand->self(), false);
      model->SetLocalPosition(glm::vec3(0.0f));
      model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    co_await eng::WaitSeconds{pick.stow};
    const std::vector<eng::ObjRef>& spots = TierType < 3 ? basketSlotsLowTier : basketSlotsHighTier;
    eng::GameObject* item = currentItemOut.get();
    if (!spots.empty() && item) {
      eng::GameObject* spot = spots[size_t(eng::Random::Range(0, int(spots.size())))].get();
      if (spot) {
        spawnPoint = spot->self();
        item->SetParent(spot->self(), false);
        item->SetLocalPosition(glm::vec3(0.0f));
        item->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        item->SetLocalScale(spot->localScale);
      }
    }
    if (eng::Animator* a = npcAnimator.get()) a->CrossFade("Movement", 0.1f);
    phase = "shopping";
    co_await eng::WaitSeconds{kShelfPause};
    if (ShelfDataHolder* u = unit.get()) u->SomeoneAtShelf = false;
  }
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = true;
  GoToCheckout();
}

void NPC::Take(SlotData& slot) {
  eng::GameObject* model = slot.myValue.get();
  SellData* sold = model->GetComponent<SellData>();
  if (!sold) sold = model->AddComponent<SellData>();
  sold->ClassList = {slot.ClassList.front()};
  sold->ownerofItem = gameObject()->name;
  myBasketItems.push_back(model->self());
  slot.Occupied = false;
  slot.DeleteSlotPriceNPC();
  ItemClass& record = slot.ClassList.front();
  record.ItemID.clear();
  record.TolerancePrice = 0.0f;
  record.DefaultPrice = 0.0f;  // the sell price stays for the next fill
  slot.myValue = {};
}

void NPC::Release(SlotData& slot) {
  if (!slot.someoneDesire) return;
  slot.someoneDesire = false;
  ShopVariable* shop = Shop();
  if (!shop || !Usable(&slot)) return;
  // Still stocked: others may choose it again.
  auto& list = shop->CurrentShopItems;
  if (std::find(list.begin(), list.end(), slot.ref()) == list.end()) list.push_back(slot.ref());
}

void NPC::GoToCheckout() {
  ShopVariable* shop = Shop();
  const bool sides = shop && !shop->CurrentSideCashiers.empty();
  const customers::Checkout to =
      customers::ChooseCheckout(sides, shop && shop->currentlyCashierMode, CashierQueue::MainRegisterBusy());
  phase = "toCheckout";
  // With nothing in the basket there is nothing to pay for: no scan would ever end its turn at
  // the counter, and an employee would count it served for nothing. Such a customer leaves.
  if (myBasketItems.empty()) {
    StartRoutine(PayNothing());
    return;
  }
  if (to == customers::Checkout::Side) {
    StartRoutine(FindSide());
    return;
  }
  CashierQueue* queue = shop ? shop->cashierQueue.get() : nullptr;
  if (queue && !shop->WaitCheckOut.empty())
    StartRoutine(WaitAtMain());
  else
    StartRoutine(PayNothing());
}

eng::Routine NPC::PayNothing() {
  // The stand-in for the register: the customer leaves with its basket and pays nothing.
  if (ShopVariable* shop = Shop(); shop && counted) --shop->CurrentPeopleInside;
  counted = false;
  co_await eng::NextFrame{};
  LeaveAfterSale();
}

void NPC::WalkOut() {
  if (ShopVariable* shop = Shop(); shop && counted) --shop->CurrentPeopleInside;
  counted = false;
  phase = "leaving";
  ShopVariable* shop = Shop();
  SetTarget(shop && !shop->LeaveWaypoints.empty() ? shop->LeaveWaypoints.front() : eng::ObjRef{});
  gameObject()->tag = "deathNPC";
  StartRoutine(Leave());
}

void NPC::LeaveAfterSale() {
  if (const ShopVariable* shop = Shop(); shop && !shop->CurrentVendingMachines.empty()) {
    GoVending();
    return;
  }
  WalkOut();
}

void NPC::OnDestroy() {
  for (const eng::Ref<SlotData>& r : ourDesire)
    if (SlotData* s = r.get()) Release(*s);
  // Its queue spot (until called) and its counter spots.
  if (!iAmHandled)
    if (eng::GameObject* spot = currentWait.get())
      if (Occupy* o = spot->GetComponent<Occupy>()) o->Occupied = false;
  for (const eng::ObjRef& r : occupiedTransforms)
    if (eng::GameObject* spot = r.get())
      if (Occupy* o = spot->GetComponent<Occupy>()) o->Occupied = false;
  if (ShopVariable* shop = Shop(); shop && counted) --shop->CurrentPeopleInside;
  counted = false;
  // The customer being served gives the register back; the next one is called by the next
  // entry into the zone or the next customer to join.
  if (ShopVariable* shop = Shop())
    if (CashierQueue* queue = shop->cashierQueue.get(); queue && queue->currentNPC.get() == this) {
      sale::EndUnpaidMainSale(*this);
      std::erase(queue->NPC_QUEUE, ref());
      queue->currentNPC = {};
      queue->customerInProgress = false;
    }
  if (SideCashier* s = currentSideCashier.get(); s && s->claimant.get() == this) s->EndSale();
  ReleaseVending();
}

const eng::MethodTable* NPC::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(NPC, Kill), ENG_METHOD(NPC, NPCKiller), ENG_METHOD(NPC, GetItem),
                                      ENG_METHOD(NPC, ContinueToPackOut), ENG_METHOD(NPC, ShowCard),
                                      ENG_METHOD(NPC, ShowCash)};
  return &table;
}
