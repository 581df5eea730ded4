// Which checkout a customer goes to, and how customers claim side cashiers: the first free one,
// else a queue at the first station until that one is free.
#include <gtest/gtest.h>

#include "customers/CashierQueue.h"

#include "SideCashierTestSupport.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/DailyStats.h"
#include "shop_state/XPFill.h"

using namespace side;

namespace {

constexpr glm::vec3 kInside{0.0f, 0.0f, 1.5f};

bool Targets(const NPC* c, const std::vector<eng::ObjRef>& spots) {
  for (const eng::ObjRef& r : spots)
    if (c->aiPath->target.get() == r.get()) return true;
  return false;
}

}  // namespace

// Without a station, or with the player at the register and the register free, the customer goes
// to the main register's queue; else to a station.
TEST(SideCashierChoice, TheCustomerGoesWhereItIsServedSoonest) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  CashierQueue& queue = *cust::Shop().cashierQueue;
  struct Case {
    bool station, cashierMode, inProgress, side;
  };
  SideCashier* s = nullptr;
  for (const Case c : {Case{false, false, false, false}, Case{false, true, false, false},
                       Case{false, true, true, false}, Case{true, false, false, true}, Case{true, true, false, false},
                       Case{true, true, true, true}}) {
    SCOPED_TRACE(std::string(c.station ? "station" : "none") + (c.cashierMode ? ", cashier mode" : "") +
                 (c.inProgress ? ", customer in progress" : ""));
    if (c.station && !s) s = Place(h, {-3.0f, 0.0f, -2.0f});
    cust::Shop().currentlyCashierMode = c.cashierMode;
    queue.customerInProgress = c.inProgress;
    EXPECT_EQ(CashierQueue::MainRegisterBusy(), c.inProgress);
    NPC* npc = Shopper(h, kInside, {Record("Milk", 3.0f, 3.0f)});
    npc->GoToCheckout();
    h.Frames(2);
    EXPECT_EQ(npc->phase, c.side ? "toSideCashier" : "toQueue");
    EXPECT_EQ(npc->currentSideCashier.get() != nullptr, c.side);
    if (s) {
      EXPECT_EQ(s->Occupied, c.side);
    }
    eng::E().Destroy(npc->gameObject());
    h.Frames(1);
  }
  queue.customerInProgress = false;
}

TEST(SideCashierClaim, TheFirstFreeStationElseTheQueueOfTheFirst) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* a = Place(h, {-3.0f, 0.0f, -2.0f});
  SideCashier* b = Place(h, {3.0f, 0.0f, -2.0f});
  ASSERT_TRUE(a && b);
  ASSERT_EQ(cust::Shop().CurrentSideCashiers.front().get(), a);

  NPC* first = Shopper(h, kInside, {Record("Milk", 3.0f, 3.0f)});
  a->Occupied = true;  // held by somebody
  first->GoToCheckout();
  EXPECT_EQ(first->currentSideCashier.get(), b) << "the free one, though later in the list";
  EXPECT_EQ(b->claimant.get(), first);

  NPC* queued = Shopper(h, kInside, {Record("Cheese", 4.0f, 4.0f)});
  queued->GoToCheckout();
  EXPECT_EQ(queued->phase, "sideQueue");
  EXPECT_EQ(queued->currentSideCashier.get(), a) << "every station busy: the first one's queue";
  EXPECT_TRUE(Targets(queued, a->WaitPoints));
  ASSERT_TRUE(cust::RunUntil(h, [&] { return queued->Arrived(); }, 20.0f));
  h.Wait(1.0f);
  ASSERT_TRUE(cust::RunUntil(h, [&] { return !b->Occupied; }, 20.0f));
  h.Wait(1.0f);
  EXPECT_EQ(queued->phase, "sideQueue") << "another station freed: it keeps waiting for its own";
  a->Occupied = false;
  h.Frames(1);
  EXPECT_EQ(queued->phase, "toSideCashier");
  EXPECT_EQ(a->claimant.get(), queued);
  EXPECT_EQ(queued->aiPath->target.get(), a->arriveWaypoint.get());
  ASSERT_TRUE(cust::RunUntil(h, [&] { return queued->phase == "leaving"; }, 30.0f));
  EXPECT_TRUE(ToastShown(h, "EMPLOYEE SOLD: $4.00"));
}

// A station without wait spots, or without its employee, logs it and still serves: the customer
// waits where it stands, the items are scanned without the animation.
TEST(SideCashierClaim, AStationWithoutWaitSpotsOrEmployeeStillServes) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, {-3.0f, 0.0f, -2.0f});
  ASSERT_NE(s, nullptr);
  s->WaitPoints.clear();
  eng::E().Destroy(s->currentEmployee->gameObject());
  h.Frames(1);
  s->Occupied = true;
  NPC* c = Shopper(h, kInside, {Record("Milk", 3.0f, 3.0f), Record("Cola", 2.0f, 2.0f)});
  c->GoToCheckout();
  EXPECT_EQ(c->phase, "sideQueue");
  EXPECT_TRUE(ErrorsContain(h, "no wait spot"));
  const glm::vec3 stood = c->gameObject()->position();
  h.Wait(2.0f);
  EXPECT_LT(glm::distance(c->gameObject()->position(), stood), 0.05f) << "it waits where it stands";
  s->Occupied = false;
  ASSERT_TRUE(cust::RunUntil(h, [&] { return c->phase == "leaving"; }, 30.0f));
  EXPECT_TRUE(ToastShown(h, "EMPLOYEE SOLD: $5.00"));
  EXPECT_TRUE(ErrorsContain(h, "no employee"));
  EXPECT_EQ(BaggedItems(*s), 0u);
  EXPECT_EQ(ItemsUnder(s->gameObject()), 0u) << "nothing left on the station";
}

// A customer whose basket came back empty (its shelves were erased under it) has nothing to pay
// for at a side cashier either: it leaves as at the register, neither claiming a station nor
// counted as served.
TEST(SideCashierChoice, AnEmptyBasketPaysNothingAndIsNotServed) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, {-3.0f, 0.0f, -2.0f});
  ASSERT_NE(s, nullptr);
  h.Wait(6.0f);  // past the greeting
  const float served = DailyStats::customerServed;
  const float xp = XPFill::fill;
  NPC* npc = Shopper(h, kInside, {});
  npc->GoToCheckout();
  h.Frames(2);
  EXPECT_FALSE(s->Occupied);
  EXPECT_EQ(npc->currentSideCashier.get(), nullptr);
  EXPECT_EQ(npc->phase, "leaving");
  h.Wait(3.0f);
  EXPECT_EQ(DailyStats::customerServed, served);
  EXPECT_EQ(XPFill::fill, xp);
  EXPECT_FALSE(ToastShown(h, "EMPLOYEE SOLD: $0.00"));
  EXPECT_EQ(cust::Shop().CurrentPeopleInside, 0);
}
