// The served customer's vending visit: the claim of a free machine, the wait at a side spot for a
// busy one, the purchase and its credit, and a machine that goes away or is parked meanwhile.
#include <gtest/gtest.h>

#include "../stock/VendingTestSupport.h"
#include "CustomerTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/SaveGameData.h"

using namespace cust;

namespace {

constexpr glm::vec3 kFloor{0.3f, 0.0f, 0.2f};
constexpr glm::vec3 kInside{0.5f, 0.0f, 3.0f};

const char* const kProfit = "VENDING MACHINE PROFIT: $12.50";

size_t Profits(const Harness& h) {
  size_t n = 0;
  for (const std::string& t : h.Toasts()) n += t.rfind("VENDING MACHINE PROFIT", 0) == 0;
  return n;
}

// A customer inside the shop that has paid: it starts its visit as the sale leaves it.
NPC* Served(Harness& h, const glm::vec3& at = kInside) {
  NPC* c = NewCustomer(at);
  h.Frames(1);
  c->StopRoutine(c->getItemRoutine);
  c->GoVending();
  return c;
}

bool ToExit(const NPC* c) {
  const eng::NavMeshAgent* a = c->aiPath.get();
  return c->phase == "leaving" && a && a->target.get() == Shop().LeaveWaypoints.front().get();
}

struct Visit {
  Harness h{ReturningPlayer()};
  VendingMachineData* m = nullptr;
  explicit Visit(int turns = 0) {
    EXPECT_TRUE(h.Start()) << h.error;
    StopSpawner();
    m = vending::Place(h, kFloor, turns);
    EXPECT_NE(m, nullptr) << h.error;
    m->ProfitRate = 1250;
  }
};

}  // namespace

// Through the whole road: a customer shops, is served at the register and visits the
// (turned) machine: it stands at the stand point facing along it, bends, the profit is credited
// with its toast, and 7 s later it walks to the exit and the machine is free.
TEST(VendingVisit, AServedCustomerBuysAtAFreeMachineFacingIt) {
  Visit v(1);
  ASSERT_NE(v.m, nullptr);
  v.h.Teleport({-2.0f, 0.0f, 2.5f});
  v.h.Frames(1);
  StockedShelf(v.h, "Cookies", 2);
  Shop().Open = true;
  NPC* c = NewCustomer(Shop().LookWaypoints[3]->position());
  const eng::Ref<NPC> ref = c->ref();
  v.h.Frames(1);
  eng::E().random.ScriptInts({1});
  ASSERT_TRUE(RunUntil(v.h, [&] {
    ServeStep();
    return ref && c->phase == "toVending";
  }, 90.0f)) << (ref ? c->phase : "gone");
  EXPECT_TRUE(v.m->currentlyOccupied);
  EXPECT_EQ(c->gameObject()->tag, "deathNPC");
  const money::Cents before = SaveGameData::BalanceCents;
  ASSERT_TRUE(RunUntil(v.h, [&] { return ref && c->phase == "buying"; }, 40.0f)) << (ref ? c->phase : "gone");
  EXPECT_EQ(SaveGameData::BalanceCents, before + 1250);
  EXPECT_EQ(v.h.Toasts().back(), kProfit);
  const eng::GameObject* stand = v.m->VendingArrive.get();
  EXPECT_LT(glm::distance(c->gameObject()->position(), stand->position()), 0.05f);
  EXPECT_GT(glm::dot(c->gameObject()->forward(), stand->forward()), 0.99f) << "along the turned stand point";
  EXPECT_EQ(c->gameObject()->parent().get(), nullptr);
  EXPECT_EQ(c->npcAnimator->GetLayerWeight(1), 0.0f);
  nlohmann::json s = v.h.State();
  EXPECT_EQ(s["vendingMachines"][0]["claimedBy"], c->customerId);
  EXPECT_EQ(s["customers"][0]["phase"], "buying");
  EXPECT_EQ(s["customers"][0]["vendingMachine"], v.m->UniqueID);
  v.h.Wait(6.9f);
  EXPECT_EQ(c->phase, "buying");
  v.h.Wait(0.2f);
  EXPECT_TRUE(ToExit(c));
  EXPECT_FALSE(v.m->currentlyOccupied);
  EXPECT_EQ(c->npcAnimator->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(SaveGameData::BalanceCents, before + 1250) << "one credit per visit";
}

// Two customers for one machine: the second waits at one of its side spots, then buys when the
// first has gone.
TEST(VendingVisit, TheSecondCustomerWaitsAtASideSpotThenBuys) {
  Visit v;
  ASSERT_NE(v.m, nullptr);
  const money::Cents before = SaveGameData::BalanceCents;
  NPC* first = Served(v.h);
  v.h.Wait(0.5f);
  NPC* second = Served(v.h, kInside + glm::vec3(1.0f, 0.0f, 0.0f));
  ASSERT_TRUE(RunUntil(v.h, [&] { return second->phase == "waitingVending" && second->Arrived(); }, 20.0f));
  float nearest = 1e9f;
  for (const eng::ObjRef& spot : v.m->sideArrive)
    nearest = std::min(nearest, glm::distance(second->gameObject()->position(), spot->position()));
  EXPECT_LE(nearest, NPC::kArrival);
  EXPECT_EQ(v.h.State()["customers"][1]["waitingFor"], v.m->UniqueID);
  ASSERT_TRUE(RunUntil(v.h, [&] { return first->phase == "leaving"; }, 30.0f));
  EXPECT_EQ(Profits(v.h), 1u);
  ASSERT_TRUE(RunUntil(v.h, [&] { return second->phase == "buying"; }, 20.0f)) << second->phase;
  EXPECT_EQ(SaveGameData::BalanceCents, before + 2 * 1250);
  EXPECT_TRUE(v.m->currentlyOccupied);
}

// With no side spot the waiting customer stays where it stands; with two machines and the first
// busy, the second is claimed.
TEST(VendingVisit, SideSpotsAreThoseThatExistAndAFreeMachineIsFound) {
  Visit v;
  ASSERT_NE(v.m, nullptr);
  v.m->sideArrive.clear();
  NPC* first = Served(v.h);
  v.h.Wait(0.5f);
  NPC* second = Served(v.h, kInside + glm::vec3(1.0f, 0.0f, 0.0f));
  v.h.Wait(2.0f);
  EXPECT_EQ(second->phase, "waitingVending");
  EXPECT_LT(glm::distance(second->gameObject()->position(), kInside + glm::vec3(1.0f, 0.0f, 0.0f)), 0.3f);
  ASSERT_TRUE(RunUntil(v.h, [&] { return second->phase == "buying"; }, 40.0f)) << second->phase;
  EXPECT_TRUE(ToExit(first));

  VendingMachineData* other = vending::Place(v.h, {2.3f, 0.0f, 0.2f});
  ASSERT_NE(other, nullptr) << v.h.error;
  NPC* third = Served(v.h);
  v.h.Wait(0.2f);
  EXPECT_EQ(third->vendingMachineDataLocal.get(), other) << "the first machine is in use";
}

// The machine goes, or is parked, during a visit: no crash, no credit, the customer leaves; a
// customer removed while holding a machine gives it back.
TEST(VendingVisit, AMachineGoneOrParkedSendsTheCustomerOut) {
  enum class Way { DestroyedOnTheWay, DestroyedWhileWaited, ParkedForAMove, BeingDestroyed };
  for (const Way way : {Way::DestroyedOnTheWay, Way::DestroyedWhileWaited, Way::ParkedForAMove, Way::BeingDestroyed}) {
    SCOPED_TRACE(int(way));
    Visit v;
    ASSERT_NE(v.m, nullptr);
    const money::Cents before = SaveGameData::BalanceCents;
    NPC* c = nullptr;
    NPC* claimant = nullptr;
    switch (way) {
      case Way::DestroyedOnTheWay:
        c = Served(v.h);
        v.h.Wait(0.3f);
        ASSERT_EQ(c->vendingMachineDataLocal.get(), v.m);
        eng::E().Destroy(v.m->gameObject());
        break;
      case Way::DestroyedWhileWaited:
        claimant = Served(v.h);
        v.h.Wait(0.5f);
        c = Served(v.h, kInside + glm::vec3(1.0f, 0.0f, 0.0f));
        v.h.Wait(0.5f);
        ASSERT_EQ(c->phase, "waitingVending");
        eng::E().Destroy(claimant->gameObject());  // removed while holding the machine
        v.h.Frames(1);
        EXPECT_FALSE(v.m->currentlyOccupied) << "given back by the removed claimant";
        eng::E().Destroy(v.m->gameObject());
        break;
      case Way::ParkedForAMove:
        v.m->MoveShelf();
        ASSERT_TRUE(Hub().rearrangeItem);
        c = Served(v.h);
        break;
      case Way::BeingDestroyed:
        ASSERT_TRUE(v.h.Press("EraserButton"));
        v.m->DestroyShelf();
        c = Served(v.h);
        break;
    }
    const eng::Ref<NPC> ref = c->ref();
    v.h.Wait(1.0f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ToExit(c)) << c->phase;
    EXPECT_EQ(c->vendingMachineDataLocal.get(), nullptr);
    v.h.Wait(10.0f);
    EXPECT_EQ(SaveGameData::BalanceCents, before);
    EXPECT_EQ(Profits(v.h), 0u);
  }
}

// A customer standing at the machine is let go before the machine shrinks and goes, and the
// machine gone before the sale earns nothing.
TEST(VendingVisit, ACustomerAtTheStandPointIsNotTakenWithTheMachine) {
  Visit v;
  ASSERT_NE(v.m, nullptr);
  const money::Cents before = SaveGameData::BalanceCents;
  NPC* c = Served(v.h);
  const eng::Ref<NPC> ref = c->ref();
  ASSERT_TRUE(RunUntil(v.h, [&] { return c->phase == "atVending"; }, 20.0f)) << c->phase;
  ASSERT_EQ(c->gameObject()->parent().get(), v.m->VendingArrive.get());
  v.m->currentlyOccupied = false;  // a claim the destroy does not see
  ASSERT_TRUE(v.h.Press("EraserButton"));
  v.m->DestroyShelf();
  EXPECT_EQ(c->gameObject()->parent().get(), nullptr);
  v.h.Wait(0.7f);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(vending::Machines().empty());
  EXPECT_EQ(c->gameObject()->localScale, glm::vec3(1.0f)) << "it did not shrink with the machine";
  EXPECT_TRUE(ToExit(c)) << c->phase;
  EXPECT_EQ(SaveGameData::BalanceCents, before);
  EXPECT_EQ(Profits(v.h), 0u);
}
