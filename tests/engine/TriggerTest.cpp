#include <gtest/gtest.h>

#include "engine/core/Tween.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/PhysicsTestUtil.h"

namespace eng {
namespace {

using testing::Box;
using testing::EventLog;
using testing::Frames;

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset().log.echo = false;
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    zoneLog = zone->AddComponent<EventLog>();
    mover = Box("Mover", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    moverLog = mover->AddComponent<EventLog>();
    Frames(3);
  }
  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
  EventLog* zoneLog = nullptr;
  EventLog* moverLog = nullptr;
};

using Seq = std::vector<std::string>;

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnLeave) {
  EXPECT_TRUE(zoneLog->events.empty());
  mover->SetLocalPosition({0.5f, 0, 0});  // teleported inside
  Frames(30);                           // 0.5 s: 25 fixed steps
  EXPECT_EQ(zoneLog->Count("enter:Mover"), 1);
  EXPECT_EQ(zoneLog->Count("stay:Mover"), 24);
  EXPECT_EQ(moverLog->Count("enter:Zone"), 1);
  EXPECT_EQ(moverLog->Count("stay:Zone"), 24);
  mover->SetLocalPosition({0.9f, 0, 0});  // still touching
  Frames(3);
  mover->SetLocalPosition({5, 0, 0});
  Frames(3);
  mover->SetLocalPosition({0, 0, 0});
  Frames(3);
  EXPECT_EQ(zoneLog->Changes(), (Seq{"enter:Mover", "exit:Mover", "enter:Mover"}));
  EXPECT_EQ(moverLog->Changes(), (Seq{"enter:Zone", "exit:Zone", "enter:Zone"}));
}

// Once both have rested together, a move or a new size of either one is still seen.
TEST_F(TriggerTest, AfterRestingTogetherAMoveOrANewSizeOfEitherIsSeen) {
  mover->SetLocalPosition({0.5f, 0, 0});
  Frames(30);
  zone->SetLocalPosition({10, 0, 0});  // the volume leaves
  Frames(3);
  zone->SetLocalPosition({0, 0, 0});
  Frames(30);
  mover->SetLocalPosition({1.3f, 0, 0});  // just outside
  Frames(30);
  mover->GetComponent<BoxCollider>()->SetSize({1, 1, 1});  // grown into the volume where it rests
  Frames(3);
  EXPECT_EQ(zoneLog->Changes(), (Seq{"enter:Mover", "exit:Mover", "enter:Mover", "exit:Mover", "enter:Mover"}));
}

TEST_F(TriggerTest, AStayReachesWhicheverSideListens) {
  Box("Quiet", {0, 0, 10}, {2, 2, 2}, 0, true);  // a volume nobody on its object listens to
  mover->SetLocalPosition({0, 0, 10});
  Frames(30);
  EXPECT_EQ(moverLog->Count("enter:Quiet"), 1);
  EXPECT_EQ(moverLog->Count("stay:Quiet"), 24);
}

TEST_F(TriggerTest, NarrowPhaseDecidesNotBounds) {
  // A rotated thin slab whose bounds cover the zone's corner but whose shape does not.
  mover->SetLocalPosition({1.6f, 1.6f, 0});
  mover->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  mover->GetComponent<BoxCollider>()->SetSize({0.1f, 1.2f, 0.5f});
  Frames(6);
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(TriggerTest, DisableAndDestroyDeliverExit) {
  mover->SetLocalPosition({0, 0, 0});
  Frames(3);
  auto* box = mover->GetComponent<BoxCollider>();
  box->SetEnabled(false);
  Frames(3);
  box->SetEnabled(true);  // switched on inside the volume
  Frames(3);
  mover->SetActive(false);
  Frames(3);
  mover->SetActive(true);
  Frames(3);
  EXPECT_EQ(zoneLog->Changes(), (Seq{"enter:Mover", "exit:Mover", "enter:Mover", "exit:Mover", "enter:Mover"}));
  // The hidden object hears nothing while hidden.
  EXPECT_EQ(moverLog->Changes(), (Seq{"enter:Zone", "exit:Zone", "enter:Zone", "enter:Zone"}));
  Engine::Get().Destroy(mover);
  Frames(1);
  ASSERT_FALSE(zoneLog->Changes().empty());
  EXPECT_EQ(zoneLog->Changes().back(), "exit:Mover");
  Frames(3);
  EXPECT_EQ(zoneLog->Count("exit:Mover"), 3);
}

// Destroys what enters, and a bystander, from inside the callback.
struct Crusher : Behaviour<Crusher> {
  ObjRef bystander;
  int enters = 0;
  void OnTriggerEnter(Collider& c) override {
    ++enters;
    Engine::Get().Destroy(c.gameObject());
    Engine::Get().Destroy(bystander.get());
  }
};

TEST_F(TriggerTest, ACallbackMayDestroyObjects) {
  auto* crusher = zone->AddComponent<Crusher>();
  GameObject* second = Box("Second", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
  std::vector<std::string> secondHeard;
  second->AddComponent<EventLog>()->sink = &secondHeard;
  crusher->bystander = second;
  ObjRef moverRef(mover);
  mover->SetLocalPosition({0, 0, 0});
  second->SetLocalPosition({0.2f, 0, 0});
  Frames(4);
  // One entry crushes both; the second's own callbacks never run once it is destroyed.
  EXPECT_EQ(crusher->enters, 1);
  EXPECT_FALSE(static_cast<bool>(moverRef));
  EXPECT_TRUE(secondHeard.empty());
  EXPECT_EQ(Engine::Get().Find("Second"), nullptr);
  EXPECT_EQ(zoneLog->Count("exit:Mover"), 1);
}

TEST_F(TriggerTest, AFastTweenDoesNotTunnelAThinVolume) {
  GameObject* slab = Box("Slab", {0, 0, 10}, {4, 4, 0.05f}, 0, true);
  auto* slabLog = slab->AddComponent<EventLog>();
  GameObject* pellet = Box("Pellet", {0, 0, 5}, {0.1f, 0.1f, 0.1f});
  Frames(2);
  Tweens::Move(pellet, {0, 0, 15}, 0.05f).SetEase(Ease::Linear);  // 200 m/s: 4 m per step
  Frames(10);
  EXPECT_EQ(slabLog->Changes(), (Seq{"enter:Pellet", "exit:Pellet"}));
  // A teleport across it is not a pass.
  pellet->SetLocalPosition({0, 0, 5});
  Frames(10);
  EXPECT_EQ(slabLog->Count("enter:Pellet"), 1);
  // A trigger tweened fast across a box is caught the same way.
  GameObject* post = Box("Post", {0, 0, 30}, {0.05f, 4, 4});
  Frames(2);
  Tweens::Move(slab, {0, 0, 40}, 0.05f).SetEase(Ease::Linear);
  Frames(10);
  EXPECT_EQ(slabLog->Count("enter:Post"), 1);
  EXPECT_EQ(slabLog->Count("exit:Post"), 1);
  (void)post;
}

TEST_F(TriggerTest, TheCharacterCapsuleEntersAVolume) {
  Box("Floor", {0, -1.5f, 0}, {40, 1, 40});
  GameObject* player = Engine::Get().CreateObject("Player");
  player->SetLocalPosition({-4, -0.5f, 0});
  auto* cc = player->AddComponent<CharacterController>();
  cc->SetHeight(1.8f);
  cc->SetRadius(0.3f);
  cc->SetCenter({0, 0.9f, 0});
  auto* playerLog = player->AddComponent<EventLog>();
  for (int i = 0; i < 90; ++i) {
    cc->Move(glm::vec3(3.0f, -1.0f, 0.0f) / 60.0f);
    Frames(1);
  }
  EXPECT_GT(player->localPosition.x, -0.5f);
  EXPECT_EQ(zoneLog->Count("enter:Player"), 1);
  EXPECT_EQ(playerLog->Count("enter:Zone"), 1);
}

TEST_F(TriggerTest, ACopyMadeInsideAVolumeEnters) {
  GameObject* tmpl = Engine::Get().CreateTemplate("Ghost");
  tmpl->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  Frames(3);
  EXPECT_TRUE(zoneLog->events.empty());  // templates are not in the world
  GameObject* copy = Engine::Get().Instantiate(tmpl, {0.3f, 0, 0}, glm::quat(1, 0, 0, 0));
  Frames(2);
  EXPECT_EQ(zoneLog->Changes(), (Seq{"enter:Ghost"}));
  (void)copy;
}

TEST_F(TriggerTest, ABodyHearsItsChildCollidersAndLayersFilter) {
  GameObject* crate = Engine::Get().CreateObject("Crate");
  crate->SetLocalPosition({-5, 0, 0});
  auto* rb = crate->AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  auto* crateLog = crate->AddComponent<EventLog>();
  Box("Handle", {0, 0, 0}, {0.3f, 0.3f, 0.3f}, 4, false, crate);
  crate->SetLocalPosition({0, 0, 0});
  Frames(3);
  EXPECT_EQ(crateLog->Count("enter:Zone"), 1);
  EXPECT_EQ(zoneLog->Count("enter:Handle"), 1);

  PhysicsWorld::Get().IgnoreLayerCollision(0, 4);
  Frames(3);
  EXPECT_EQ(zoneLog->Count("exit:Handle"), 1);
  EXPECT_TRUE(PhysicsWorld::Get().GetIgnoreLayerCollision(4, 0));
  mover->SetLocalPosition({0, 0, 0});  // layer 0 still meets layer 0
  Frames(3);
  EXPECT_EQ(zoneLog->Count("enter:Mover"), 1);
}

// A body asleep in a volume stays in it, step after step, while others move about it; woken
// and carried out, it leaves; a body asleep beside the volume never enters.
TEST_F(TriggerTest, ASleepingBodyInAVolumeStaysUntilItIsMovedOut) {
  Box("Floor", {0, -1.5f, 0}, {20, 1, 20});
  GameObject* crate = Box("Crate", {0, -0.7f, 0}, {0.5f, 0.5f, 0.5f});
  crate->AddComponent<Rigidbody>();
  GameObject* beside = Box("Beside", {3, -0.7f, 0}, {0.5f, 0.5f, 0.5f});
  beside->AddComponent<Rigidbody>();
  Frames(240);  // fallen onto the floor and asleep
  ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
  ASSERT_TRUE(beside->GetComponent<Rigidbody>()->IsSleeping());
  ASSERT_EQ(zoneLog->Count("enter:Crate"), 1);
  zoneLog->events.clear();
  for (int i = 0; i < 60; ++i) {  // someone walks about, through the volume and out again
    mover->SetLocalPosition({-5.0f + 0.2f * float(i), 0, 0.4f});
    Frames(1);
  }
  EXPECT_EQ(zoneLog->Count("exit:Crate"), 0);
  EXPECT_EQ(zoneLog->Count("enter:Beside"), 0);
  EXPECT_EQ(zoneLog->Count("stay:Crate"), 50);  // one a step: 60 frames at 50 steps a second
  crate->SetLocalPosition({6, -0.7f, 0});  // teleported out, woken
  Frames(3);
  EXPECT_EQ(zoneLog->Count("exit:Crate"), 1);
}

}  // namespace
}  // namespace eng
