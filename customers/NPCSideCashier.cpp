// The customer at a side cashier: it claims the first free station or queues at the first one,
// and the employee scans and bags its items, 1.28 s each; then it pays, is counted and leaves.
#include <array>

#include "customers/NPC.h"
#include "customers/Occupy.h"
#include "customers/SaleCounting.h"
#include "customers/SellData.h"
#include "customers/SideCashier.h"
#include "customers/SideCashierNPC.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "shop_state/XPFill.h"
#include "stock/ShopFeedback.h"

namespace {

// The three pauses of one item, 0.08 + 0.2 + 1.0 s, run one after another, so three items keep the
// station busy for about 3.84 s.
constexpr float kScanStart = 0.08f;
constexpr float kToHand = 0.2f;
constexpr float kToBag = 1.0f;
constexpr float kLeaveDelay = 0.1f;
constexpr float kSaleXp = 0.02f;
constexpr int kBeepClip = 14;
constexpr int kPaidClip = 15;
constexpr const char* kSoldToast = "EMPLOYEE SOLD: $";
constexpr customers::Reviews kEmployeeReviews = {
    "This employee was nice to me! Have a good day.", "You already have an employee? Nice job!",
    "Thank you for this shop, good service.", "The employee I met was kind to me, best shop.",
    "Thank you! Have a nice day!"};

ShopVariable* Shop() { return ShopVariable::ShopGlobal.get(); }

double Now() { return eng::E().time.time; }

// A station can be removed during any wait, so the routines keep the handle and come back through
// here after resuming.
SideCashier* Live(const eng::Ref<SideCashier>& r) {
  SideCashier* s = r.get();
  return s && !s->IsDestroyed() ? s : nullptr;
}

// Scale is left alone; a caller that needs it reset does so itself, as the bagging step does.
void PutUnder(eng::GameObject& obj, eng::GameObject& parent) {
  obj.SetParent(parent.self(), false);
  obj.SetLocalPosition(glm::vec3(0.0f));
  obj.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Null when all bagging spots are taken; a returned spot is sure to carry an Occupy.
eng::GameObject* FreeBaggingSpot(SideCashier& s) {
  for (const eng::ObjRef& r : s.ItemEmployeeSlot) {
    eng::GameObject* spot = r.get();
    Occupy* o = spot ? spot->GetComponent<Occupy>() : nullptr;
    if (o && !o->Occupied) return spot;
  }
  return nullptr;
}

}  // namespace

void NPC::StandStill() {
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->ResetPath();
}

// Tells the station who claimed it and remembers the station here, so that a failed walk can give
// back exactly this claim.
void NPC::ClaimSide(SideCashier& station) {
  station.Claim(*this);
  currentSideCashier = station.ref();
  SetTarget(station.arriveWaypoint);
  phase = "toSideCashier";
}

// Measured against the station's own waypoint rather than the agent's target, and false once the
// station is gone.
bool NPC::AtSideCashier() const {
  const SideCashier* s = Live(currentSideCashier);
  const eng::GameObject* spot = s ? s->arriveWaypoint.get() : nullptr;
  return spot && glm::distance(gameObject()->position(), spot->position()) <= kArrival;
}

// Ends in one of two ways: at the pay spot it hands over to ContinueEmployee, otherwise the
// customer walks out.
eng::Routine NPC::FindSide() {
  ShopVariable* shop = Shop();
  SideCashier* first = nullptr;
  SideCashier* free = nullptr;
  // One pass finds both the fallback and the choice. With A and B busy and C free, first is A and
  // free is C; with all three busy the customer queues at A and stays with it, even if B frees up
  // sooner.
  if (shop)
    for (const eng::Ref<SideCashier>& r : shop->CurrentSideCashiers)
      if (SideCashier* s = Live(r)) {
        if (!first) first = s;
        if (!s->Occupied) {
          free = s;
          break;
        }
      }
  if (!first) {  // gone between the choice and now
    WalkOut();
    co_return;
  }
  if (!free) {
    // Remembered but not claimed: the waits below need the handle to notice when the station goes,
    // while the sale in progress there stays untouched.
    currentSideCashier = first->ref();
    phase = "sideQueue";
    const std::vector<eng::ObjRef>& spots = first->WaitPoints;
    eng::ObjRef spot = spots.empty() ? eng::ObjRef{} : spots[size_t(eng::Random::Range(0, int(spots.size())))];
    if (spot.get()) {
      SetTarget(spot);
    } else {
      eng::Log::Error("Side cashier " + first->UniqueID + ": no wait spot; the customer waits where it stands");
      StandStill();
    }
    // A wait spot no walk reaches: it waits where it got to.
    const double queueLimit = Now() + kWalkLimit;
    // The walk to the wait spot is finished or given up before occupancy is looked at, so a
    // station freed during the walk is claimed only afterwards.
    co_await eng::WaitUntil([this, queueLimit] {
      return Arrived() || !HasTarget() || !Live(currentSideCashier) || Now() >= queueLimit;
    });
    co_await eng::WaitUntil([this] {
      const SideCashier* s = Live(currentSideCashier);
      return !s || !s->Occupied;
    });
    SideCashier* s = Live(currentSideCashier);
    if (!s) {
      WalkOut();
      co_return;
    }
    free = s;
  }
  ClaimSide(*free);
  const double limit = Now() + kWalkLimit;
  co_await eng::WaitUntil([this, limit] { return AtSideCashier() || !Live(currentSideCashier) || Now() >= limit; });
  if (SideCashier* s = Live(currentSideCashier); s && !AtSideCashier()) {
    // No way to the pay spot: the station goes back to the others and the customer leaves unserved.
    eng::Log::Info("Side cashier " + s->UniqueID + ": customer " + gameObject()->name + " cannot reach the pay spot");
    // Only its own claim is ended; without the test it could cut off the sale of another customer
    // who holds the station.
    if (s->claimant.get() == this) s->EndSale();
    currentSideCashier = {};
    WalkOut();
    co_return;
  }
  StartRoutine(ContinueEmployee());
}

// Moves the basket to the station and its items into EmployeeItem, then takes them one by one
// through scan, hand and bagging spot. Payment comes only after the loop has run through with the
// station still there.
eng::Routine NPC::ContinueEmployee() {
  SideCashier* s = Live(currentSideCashier);
  if (!s) {
    WalkOut();
    co_return;
  }
  phase = "sideServed";
  automaticValue = 0;  // whatever the template held: the sum is this sale's
  StandStill();
  if (const eng::GameObject* spot = s->arriveWaypoint.get()) gameObject()->SetRotation(spot->rotation());
  eng::GameObject* basket = Basket.get();
  if (eng::GameObject* place = s->CustomerBasketParent.get(); basket && place) PutUnder(*basket, *place);
  // Handles of items that no longer exist are left out, so they cost no scanning time.
  for (const eng::ObjRef& item : myBasketItems)
    if (item.get()) s->EmployeeItem.push_back(item);
  if (!s->currentEmployee.get())
    eng::Log::Error("Side cashier " + s->UniqueID + ": no employee; the items are scanned without one");
  // Counted item by item, but joins the day's profit only with the payment: a sale cut short
  // (the customer or the station gone, a reload) earns nothing.
  money::Cents markup = 0;
  for (size_t i = 0; i < s->EmployeeItem.size(); ++i) {
    // The handle is copied because the loop body sleeps; a reference into the station's list would
    // dangle if the station went meanwhile.
    const eng::ObjRef item = s->EmployeeItem[i];
    if (eng::GameObject* g = item.get())
      if (const SellData* d = g->GetComponent<SellData>(); d && !d->ClassList.empty()) {
        const ItemClass& sold = d->ClassList.front();
        // Two sums run side by side: markup goes to the day's profit, automaticValue to the
        // balance. A price that does not convert to cents adds 0 to the latter.
        markup += customers::Markup(sold);
        automaticValue += money::FromDollars(sold.CurrentPrice).value_or(0);
      }
    const SideCashierNPC* employee = s->currentEmployee.get();
    if (eng::Animator* a = employee ? employee->charAnimator.get() : nullptr) a->Play("Scan");
    co_await eng::WaitSeconds{kScanStart};
    // Refreshes s after the pause or leaves it null, and that null is what the test after the loop
    // recognises as a lost station.
    if (!(s = Live(currentSideCashier))) break;
    employee = s->currentEmployee.get();
    eng::GameObject* hand = employee ? employee->handParent.get() : nullptr;
    if (!hand) hand = s->gameObject();  // no employee: the item waits on the station itself
    if (eng::GameObject* g = item.get()) PutUnder(*g, *hand);
    co_await eng::WaitSeconds{kToHand};
    if (!(s = Live(currentSideCashier))) break;
    if (eng::AudioSource* src = mySound.get()) {
      const SFXHandler* sfx = stock::Hub() ? stock::Hub()->sfxHandler.get() : nullptr;
      if (sfx && size_t(kBeepClip) < sfx->clips.size()) src->PlayOneShot(sfx->clips[kBeepClip]);
    }
    // With no free bagging spot the item stays in the hand, yet it is still paid for and counted
    // as scanned.
    if (eng::GameObject* spot = FreeBaggingSpot(*s); spot && item.get()) {
      PutUnder(*item.get(), *spot);
      item.get()->SetLocalScale(glm::vec3(1.0f));
      spot->GetComponent<Occupy>()->Occupied = true;
    }
    co_await eng::WaitSeconds{kToBag};
    if (!(s = Live(currentSideCashier))) break;
    ++s->scanned;
  }
  if (!s) {  // the station went with the items: the customer leaves unserved
    automaticValue = 0;
    WalkOut();
    co_return;
  }
  FinishEmployeeSale(*s, markup);
}

// One frame: the toast, the credit, the leave, the count and the review.
void NPC::FinishEmployeeSale(SideCashier& station, money::Cents markup) {
  station.EndSale();
  stock::Toast(kSoldToast + money::FormatF2(automaticValue));
  if (eng::GameObject* basket = Basket.get()) eng::E().Destroy(basket);
  Basket = {};
  if (eng::GameObject* bag = Bag.get()) bag->SetActive(true);
  // Layer 1 exists only with at least two layers, so the count is checked before its weight is
  // set.
  if (eng::Animator* a = npcAnimator.get(); a && a->layerCount() > 1) a->SetLayerWeight(1, 1.0f);
  SaveGameData::AddBalanceCents(automaticValue);
  customers::AddToProfit(markup);
  // Cleared only after the toast and the credit have read it.
  automaticValue = 0;
  StartRoutine(KillCashier());
  stock::PlaySfx(kPaidClip);
  // Clearing counted along with the decrement keeps the same customer from being taken off the
  // number inside twice.
  if (ShopVariable* shop = Shop(); shop && counted) --shop->CurrentPeopleInside;
  counted = false;
  XPFill::AddFill(kSaleXp);
  customers::CountAndReview(*this, kEmployeeReviews);
}

// The short delay lets FinishEmployeeSale complete its count and review before the customer is
// sent on.
eng::Routine NPC::KillCashier() {
  co_await eng::WaitSeconds{kLeaveDelay};
  LeaveAfterSale();
}
