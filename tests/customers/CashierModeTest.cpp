// Cashier mode: the register zone's gate, the queue called by whatever enters, Leave (always
// shown with the player, at the first free queue spot or the fallback point) and the Leave
// button across the daily reload.
#include <gtest/gtest.h>

#include "RegisterSupport.h"
#include "engine/core/Guid.h"
#include "stock/BoxDataHolder.h"

using namespace cust;

namespace {
bool Called(const NPC* c) { return Queue().currentNPC.get() == c; }

// A customer standing at the first queue spot who has joined the queue.
NPC* Queued(Harness& h) {
  NPC* c = NewCustomer(Shop().WaitCheckOut[0]->position());
  h.Frames(1);
  c->iAmWaiting = true;
  Queue().NPC_QUEUE.push_back(c->ref());
  return c;
}
}  // namespace

TEST(CashierMode, TheGateRefusesBusyHandsAndEveryEntryCallsTheQueuedCustomer) {
  struct Case {
    const char* name;
    bool GlobalVariables::*flag;
    bool eraser;
    bool mode;
  };
  for (const Case c : {Case{"free hands", nullptr, false, true}, Case{"holdingBox", &GlobalVariables::holdingBox, false, false},
                       Case{"moveProgress", &GlobalVariables::moveProgress, false, false},
                       Case{"buildingPlaceMode", &GlobalVariables::buildingPlaceMode, false, false},
                       Case{"rearrangeItem", &GlobalVariables::rearrangeItem, false, false},
                       Case{"eraser in hand", nullptr, true, true}}) {
    SCOPED_TRACE(c.name);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    StopSpawner();
    NPC* waiting = Queued(h);
    if (c.eraser) {
      ASSERT_TRUE(h.Press("EraserButton"));
    }
    if (c.flag) Hub().*c.flag = true;
    const size_t toasts = h.Toasts().size();
    EnterZone(h);
    EXPECT_EQ(Shop().currentlyCashierMode, c.mode);
    EXPECT_EQ(Shown("Player"), !c.mode);
    EXPECT_EQ(Shop().shopCamera->activeInHierarchy(), c.mode);
    EXPECT_EQ(Shown("Leave"), c.mode);
    EXPECT_EQ(Hub().playerController->gameObject()->GetComponent<Raycasting>()->enabled(), !c.mode);
    EXPECT_EQ(eng::TouchInput::Get().stickShown, !c.mode);
    EXPECT_EQ(Shown("JumpButton"), !c.mode);
    EXPECT_EQ(h.Toasts().size(), toasts) << "no message";
    EXPECT_EQ(Queue().currentNPC.get(), waiting);
    EXPECT_TRUE(Queue().customerInProgress);
    EXPECT_TRUE(waiting->iAmHandled);
  }
}

// Customers who are gone leave the queue; the register is never locked by them.
TEST(CashierMode, AQueueOfGoneCustomersDoesNotLockTheRegister) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  NPC* gone = Queued(h);
  eng::E().Destroy(gone->gameObject());
  h.Frames(1);
  Queue().CheckQueue();
  EXPECT_FALSE(Queue().customerInProgress);
  EXPECT_TRUE(Queue().NPC_QUEUE.empty());
  NPC* next = Queued(h);
  Queue().CheckQueue();
  EXPECT_EQ(Queue().currentNPC.get(), next);
}

TEST(CashierMode, LeaveShowsThePlayerAtTheFirstFreeQueueSpotOrTheFallbackPoint) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  struct Case {
    size_t taken;  // queue spots taken from the front
    const char* at;
  };
  const size_t all = Shop().WaitCheckOut.size();
  for (const Case c : {Case{0, "QueueSpot0"}, Case{1, "QueueSpot1"}, Case{all, "LeaveFallback"}}) {
    SCOPED_TRACE(c.at);
    EnterZone(h);
    ASSERT_TRUE(Shop().currentlyCashierMode);
    for (size_t i = 0; i < c.taken; ++i) SpotMark(Shop().WaitCheckOut[i]).Occupied = true;
    ASSERT_TRUE(h.Press("Leave")) << h.error;
    h.Frames(5);
    EXPECT_FALSE(Shop().currentlyCashierMode) << "the point lies outside the zone";
    ASSERT_TRUE(Shown("Player"));
    const glm::vec3 p = h.Player()->position(), spot = Named(c.at)->position();
    EXPECT_LT(glm::length(glm::vec2(p.x - spot.x, p.z - spot.z)), 0.05f);
    EXPECT_FALSE(Shop().shopCamera->activeInHierarchy());
    EXPECT_FALSE(Shown("Leave"));
    EXPECT_TRUE(eng::TouchInput::Get().stickShown);
    EXPECT_TRUE(h.Player()->GetComponent<Raycasting>()->enabled());
    for (const eng::ObjRef& s : Shop().WaitCheckOut) SpotMark(s).Occupied = false;
  }
}

// The scan and the payment reach Leave through a static: on a new day it is that day's button
// from the start, never the one torn down with the day before.
TEST(CashierMode, AfterTheDailyReloadTheLeaveButtonIsTheNewDays) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  EnterZone(h);
  const eng::ObjRef first = CashierTrigger::LeaveGlobal;
  ASSERT_TRUE(first.get());
  ASSERT_TRUE(h.Reload());
  EXPECT_FALSE(first.get());
  ASSERT_TRUE(CashierTrigger::LeaveGlobal.get());
  EXPECT_EQ(CashierTrigger::LeaveGlobal.get(), Named("Leave"));
  EXPECT_FALSE(Shop().currentlyCashierMode);
}

// Not only the player: a box falling into the zone calls the queued customer too, and starts no
// cashier mode.
TEST(CashierMode, AnythingEnteringTheZoneCallsTheQueue) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  NPC* waiting = Queued(h);
  eng::GameObject* tmpl = eng::E().FindTemplate("StockBox");
  auto* box = tmpl->GetComponent<BoxDataHolder>();
  box->instiatedItem = true;
  box->UniqueID = eng::NewGuid();
  box->secretItemId = "Cola";
  box->secretAmount = 1;
  eng::E().Instantiate(tmpl, kZone + glm::vec3(0.0f, 1.2f, 0.0f), tmpl->localRotation);
  ASSERT_TRUE(RunUntil(h, [waiting] { return Called(waiting); }, 3.0f));
  EXPECT_FALSE(Shop().currentlyCashierMode);
  EXPECT_TRUE(Shown("Player"));
}
