// The spawner's timing and gates, and a customer's road past a closed shop: to the window, a
// 10 s wait, the message, the walk to the exit and the removal there.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/core/EulerAngles.h"
#include "engine/physics/BoxCollider.h"
#include "shop_state/DailyStats.h"
#include "shop_state/SaveGameData.h"

using namespace cust;

namespace {

// The game time of the spawner's first frame: its first customer is due 16 s (11 s) later.
double SpawnerStart() { return CustomerSpawner()->nextSpawnAt - 16.0; }

void RunTo(Harness& h, double time) {
  while (eng::E().time.time + 1e-9 < time) h.Frames(1);
}

}  // namespace

TEST(CustomerSpawner, CustomersComeAt16sThenEvery26sOr11sAnd21sExpanded) {
  struct Case {
    bool expanded;
    double first, second;
  };
  for (const Case c : {Case{false, 16.0, 42.0}, Case{true, 11.0, 32.0}}) {
    SCOPED_TRACE(c.expanded);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    const double t0 = SpawnerStart();
    ASSERT_LT(eng::E().time.time - t0, 1.0);
    SaveGameData::shopExpand = c.expanded;  // read at the end of the first second
    RunTo(h, t0 + c.first - 0.05);
    EXPECT_EQ(CustomerSpawner()->spawned, 0);
    RunTo(h, t0 + c.first + 0.05);
    EXPECT_EQ(CustomerSpawner()->spawned, 1);
    RunTo(h, t0 + c.second - 0.05);
    EXPECT_EQ(CustomerSpawner()->spawned, 1);
    RunTo(h, t0 + c.second + 0.05);
    EXPECT_EQ(CustomerSpawner()->spawned, 2);
  }
}

// Closed, the shop sends every customer away: it looks 10 s, says so, walks out and is removed
// at the exit; nobody is counted inside or in the day's statistics.
TEST(CustomerSpawner, AClosedShopSendsTheCustomerAwayUncounted) {
  for (const bool stocked : {false, true}) {
    SCOPED_TRACE(stocked);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    if (stocked) StockedShelf(h, "Cookies", 3);
    ASSERT_TRUE(RunUntil(h, [] { return !Customers().empty(); }, 20.0f));
    NPC* c = Customers().front();
    const eng::Ref<NPC> ref(c);
    ASSERT_TRUE(RunUntil(h, [c] { return c->phase == "atWindow"; }, 40.0f));
    const double arrived = eng::E().time.time;
    RunTo(h, arrived + 0.1 + 10.0 - 0.05);
    EXPECT_EQ(c->gameObject()->tag, "NPC");
    EXPECT_EQ(c->npcAnimator->CurrentState(), "HipWait");
    RunTo(h, arrived + 0.1 + 10.0 + 0.05);
    EXPECT_EQ(c->gameObject()->tag, "deathNPC");
    EXPECT_TRUE(c->blockMe);
    const auto toasts = h.Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), stocked ? NPC::kClosedShop : NPC::kEmptyShop);
    ASSERT_TRUE(RunUntil(h, [ref] { return !ref.get(); }, 40.0f));
    EXPECT_EQ(Shop().CurrentPeopleInside, 0);
    EXPECT_EQ(DailyStats::customerServed, 0.0f);
    EXPECT_EQ(DailyStats::AngryCustomer + DailyStats::HappyCustomer, 0);
    EXPECT_TRUE(Reserved().empty());
  }
}

TEST(CustomerSpawner, SixInsideHoldsTheSpawnerAndFiveLetsItGoInThatFrame) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  const double t0 = SpawnerStart();
  Shop().CurrentPeopleInside = 6;
  RunTo(h, t0 + 30.0);
  EXPECT_EQ(CustomerSpawner()->spawned, 0);
  EXPECT_STREQ(CustomerSpawner()->holding, "crowd");
  Shop().CurrentPeopleInside = 5;
  h.Frames(1);
  EXPECT_EQ(CustomerSpawner()->spawned, 1);
  EXPECT_EQ(Customers().size(), 1u);
}

TEST(CustomerSpawner, NoCustomerComesOnceTheDayHasEnded) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  GlobalVariables::GlobalVariablesG->endDayActive = true;
  h.Wait(60.0f);
  EXPECT_EQ(CustomerSpawner()->spawned, 0);
  EXPECT_STREQ(CustomerSpawner()->holding, "dayEnded");
}

// Missing content is reported at the spawner's first frame and nobody comes; nothing crashes.
TEST(CustomerSpawner, ContentItCannotUseIsReportedAndNobodyComes) {
  struct Case {
    const char* what;
    void (*spoil)(NPC_Spawner&);
  };
  const Case cases[] = {
      {"no customer template", [](NPC_Spawner& s) { s.NPC.clear(); }},
      {"no spawn point", [](NPC_Spawner& s) { s.Spawns.clear(); }},
      {"no window spot", [](NPC_Spawner&) { Shop().LookWaypoints.clear(); }},
      {"no exit", [](NPC_Spawner&) { Shop().LeaveWaypoints.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    NPC_Spawner* old = CustomerSpawner();
    auto* fresh = eng::E().CreateObject("TestSpawner")->AddComponent<NPC_Spawner>();
    fresh->NPC = old->NPC;
    fresh->Spawns = old->Spawns;
    eng::E().Destroy(old->gameObject());
    c.spoil(*fresh);
    h.Wait(40.0f);
    EXPECT_EQ(fresh->spawned, 0);
    EXPECT_TRUE(Customers().empty());
    EXPECT_TRUE(ErrorsContain(h, std::string("NPC_Spawner: ") + c.what)) << c.what;
  }
}

// Spawn point 1 sends its customers to spots 7 and 8 with the other idle; with only seven spots
// they use the first seven.
TEST(CustomerSpawner, TheSecondSpawnPointLooksInFromTheSecondGroup) {
  struct Case {
    int point;
    size_t spots;
    int lo, hi;
    const char* idle;
  };
  for (const Case c : {Case{0, 9, 0, 6, "HipWait"}, Case{1, 9, 7, 8, "HipWaitNoMirror"},
                       Case{1, 7, 0, 6, "HipWaitNoMirror"}}) {
    SCOPED_TRACE(c.point * 10 + int(c.spots));
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    Shop().LookWaypoints.resize(c.spots);
    StopSpawner();
    auto& tmpl = *eng::E().FindTemplate("Customer A")->GetComponent<NPC>();
    tmpl.comingOther = c.point == 1;
    NPC* npc = NewCustomer(eng::E().Find("CustomerSpawn" + std::to_string(c.point))->position());
    tmpl.comingOther = false;
    ASSERT_TRUE(RunUntil(h, [npc] { return npc->phase == "atWindow"; }, 40.0f));
    h.Wait(0.2f);
    int spot = -1;
    for (size_t i = 0; i < Shop().LookWaypoints.size(); ++i)
      if (glm::distance(Shop().LookWaypoints[i]->position(), npc->gameObject()->position()) <= NPC::kArrival)
        spot = int(i);
    EXPECT_GE(spot, c.lo);
    EXPECT_LE(spot, c.hi);
    EXPECT_EQ(npc->npcAnimator->CurrentState(), c.idle);
  }
}

// Standing right under the point it should face, a customer keeps its rotation.
TEST(CustomerSpawner, AWindowPointStraightAboveKeepsTheRotation) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  Shop().LookWaypoints.resize(1);
  eng::GameObject* spot = Shop().LookWaypoints[0].get();
  GlobalVariables::GlobalVariablesG->WindowLook->SetPosition(spot->position() + glm::vec3(0.0f, 1.5f, 0.0f));
  NPC* npc = NewCustomer(spot->position() + glm::vec3(2.0f, 0.0f, 0.0f));
  npc->gameObject()->SetEulerAngles({0.0f, 270.0f, 0.0f});
  glm::quat before = npc->gameObject()->rotation();  // as it walked up
  ASSERT_TRUE(RunUntil(h, [npc, &before] {
    if (npc->phase == "atWindow") return true;
    before = npc->gameObject()->rotation();
    return false;
  }, 10.0f));
  h.Wait(0.5f);
  const glm::vec3 e = eng::EulerFromQuat(npc->gameObject()->rotation());
  EXPECT_NEAR(glm::dot(before, npc->gameObject()->rotation()), 1.0f, 1e-4f) << e.y;
  EXPECT_FALSE(std::isnan(e.y));
}

// The bell rings and the basket shows for a customer coming in, not for one going out; the
// exit removes only leaving customers.
TEST(CustomerSpawner, TheEntranceAndExitTriggersTellComersFromLeavers) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  const glm::vec3 door = eng::E().Find("EntranceTrigger")->position();
  struct Case {
    const char* tag;
    bool basket;
  };
  for (const Case c : {Case{"NPC", true}, Case{"deathNPC", false}}) {
    SCOPED_TRACE(c.tag);
    NPC* npc = NewCustomer(door + glm::vec3(0.0f, -1.0f, 1.5f));
    h.Frames(1);
    npc->StopAllRoutines();
    npc->gameObject()->tag = c.tag;
    const size_t bells = eng::E().Get<eng::AudioSystem>().CountPlays("DoorBell");
    npc->aiPath->SetDestination(door + glm::vec3(0.0f, -1.0f, -1.5f));
    h.Wait(3.0f);
    EXPECT_EQ(npc->Basket->activeSelf(), c.basket);
    EXPECT_EQ(eng::E().Get<eng::AudioSystem>().CountPlays("DoorBell"), bells + (c.basket ? 1 : 0));
    eng::E().Destroy(npc->gameObject());
  }
  const glm::vec3 exit = eng::E().Find("CustomerExit")->position();
  for (const Case c : {Case{"NPC", false}, Case{"deathNPC", true}}) {
    SCOPED_TRACE(c.tag);
    NPC* npc = NewCustomer(exit + glm::vec3(4.0f, 0.0f, 0.0f));
    const eng::Ref<NPC> ref(npc);
    h.Frames(1);
    npc->StopAllRoutines();
    npc->gameObject()->tag = c.tag;
    npc->aiPath->SetDestination(exit);
    h.Wait(5.0f);
    EXPECT_EQ(!ref.get(), c.basket);
    if (NPC* alive = ref.get()) eng::E().Destroy(alive->gameObject());
    h.Frames(1);
  }
}
