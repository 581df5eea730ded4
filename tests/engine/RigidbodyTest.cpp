/*
 * Drops, stacks, carries, teleports and wakes crates on a floor, running the engine at 60 frames
 * per second and reading positions, velocities and logged callbacks. The floor's top is at y = 0
 * and a crate is 0.5 high, so one at rest has its centre at 0.25 and one stacked on it at 0.75.
 * Results are read after enough frames for the crates to settle, and changes of the frame counts
 * move those moments.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/PhysicsTestUtil.h"

namespace eng {
namespace {

using testing::Box;
using testing::EventLog;
using testing::Frames;

class RigidbodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset().log.echo = false;
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 7);
  }
  // The event log sits on the same object as the body, so tests reach it through the returned
  // body's gameObject().
  Rigidbody* Crate(const char* name, glm::vec3 pos) {
    GameObject* g = Box(name, pos, {0.5f, 0.5f, 0.5f}, 6);
    g->AddComponent<EventLog>();
    return g->AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyTest, ADroppedBoxFallsLandsAndRests) {
  Rigidbody* rb = Crate("Crate", {0, 3, 0});
  Frames(30);
  EXPECT_LT(rb->velocity().y, -3.0f);  // falling
  Frames(90);                          // 2 s in all
  GameObject* g = rb->gameObject();
  EXPECT_NEAR(g->localPosition.y, 0.25f, 0.02f);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
  glm::vec3 rest = g->localPosition;
  Frames(30);
  EXPECT_LT(glm::length(g->localPosition - rest), 1e-3f);
  // The whole list is compared, so a second "hit:Floor" from a bounce or jitter would fail too.
  EXPECT_EQ(g->GetComponent<EventLog>()->Changes(), std::vector<std::string>{"hit:Floor"});
}

TEST_F(RigidbodyTest, OneDroppedOnAnotherRestsOnIt) {
  Rigidbody* low = Crate("Low", {0, 0.25f, 0});
  Frames(10);
  Rigidbody* high = Crate("High", {0.05f, 2.0f, 0});
  Frames(120);
  EXPECT_NEAR(low->gameObject()->localPosition.y, 0.25f, 0.02f);
  EXPECT_NEAR(high->gameObject()->localPosition.y, 0.75f, 0.03f);
  EXPECT_LT(glm::length(high->velocity()), 0.05f);
  // Both sides of a contact are told, once each, however long it lasts.
  EXPECT_EQ(high->gameObject()->GetComponent<EventLog>()->Count("hit:Low"), 1);
  EXPECT_EQ(low->gameObject()->GetComponent<EventLog>()->Count("hit:High"), 1);
}

TEST_F(RigidbodyTest, KinematicFollowsItsTransformAndDynamicStartsAtRest) {
  Rigidbody* rb = Crate("Crate", {0, 3, 0});
  rb->SetKinematic(true);
  Frames(30);
  GameObject* g = rb->gameObject();
  EXPECT_FLOAT_EQ(g->localPosition.y, 3.0f);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  // Moved by hand while kinematic; the ray below must find the top face at 1 + 0.25 = 1.25, so the
  // collider has followed.
  g->SetLocalPosition({2, 1, 0});  // carried
  Frames(1);
  RaycastHit hit;
  ASSERT_TRUE(PhysicsWorld::Get().Raycast({2, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), g);
  EXPECT_NEAR(hit.point.y, 1.25f, 1e-3f);
  rb->SetKinematic(false);
  // The jump made while carried must not turn into speed on release.
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(g->localPosition.y, 1.0f);
  Frames(60);
  EXPECT_NEAR(g->localPosition.y, 0.25f, 0.02f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleports) {
  Rigidbody* rb = Crate("Crate", {0, 5, 0});
  Frames(20);
  GameObject* g = rb->gameObject();
  g->SetLocalPosition({4, 2, 4});
  Frames(1);
  EXPECT_NEAR(g->localPosition.x, 4.0f, 1e-3f);
  // A step must already have pulled it down. With steps of 0.02 s, 20 frames cover 16 of them, and
  // the 21st frame reaches 0.35 s and runs the 17th.
  EXPECT_LT(g->localPosition.y, 2.0f);
  EXPECT_GT(g->localPosition.y, 1.5f);
  Frames(120);
  EXPECT_NEAR(g->localPosition.x, 4.0f, 0.05f);
  EXPECT_NEAR(g->localPosition.y, 0.25f, 0.02f);
}

TEST_F(RigidbodyTest, RemovingTheFloorWakesARestingBox) {
  Rigidbody* rb = Crate("Crate", {0, 0.25f, 0});
  Frames(180);
  // The box has to be asleep first, or its fall would not show that losing the support wakes it.
  EXPECT_TRUE(rb->IsSleeping());
  Engine::Get().Destroy(Engine::Get().Find("Floor"));
  Frames(30);
  EXPECT_LT(rb->gameObject()->localPosition.y, -0.5f);
}

// Steps over a world where everything sleeps skip Bullet's work; what they would have said is
// still said: the stays of a sleeping box in a volume each step, a contact that begins on it.
TEST_F(RigidbodyTest, ASleepingPileStillHearsStaysAndNewContacts) {
  GameObject* zone = Box("Zone", {0, 1, 0}, {3, 2, 3}, 0, true);
  auto* zoneLog = zone->AddComponent<EventLog>();
  Rigidbody* low = Crate("Low", {0, 0.25f, 0});
  Frames(180);
  ASSERT_TRUE(low->IsSleeping());
  const int stays = zoneLog->Count("stay:Low");
  // 60 frames are 1 s, which is 50 steps of 0.02 s, and each step owes one stay.
  Frames(60);  // 50 fixed steps
  EXPECT_EQ(zoneLog->Count("stay:Low") - stays, 50);
  auto* lowLog = low->gameObject()->GetComponent<EventLog>();
  EXPECT_EQ(lowLog->Changes(), (std::vector<std::string>{"enter:Zone", "hit:Floor"}));

  Rigidbody* high = Crate("High", {0.05f, 1.5f, 0});
  Frames(180);
  ASSERT_TRUE(low->IsSleeping());
  ASSERT_TRUE(high->IsSleeping());
  EXPECT_EQ(lowLog->Count("hit:High"), 1);
  EXPECT_EQ(zoneLog->Count("enter:High"), 1);
  // The volume ends at 1.5 in x and z, while the crate now starts at 2.75.
  high->gameObject()->SetLocalPosition({3, 0.25f, 3});  // off the pile and out of the volume
  Frames(120);
  // Its underside is at 0.51, just above the lower crate's top at 0.5, so it drops 1 cm and makes
  // a new contact, counted as the second hit.
  high->gameObject()->SetLocalPosition({0.05f, 0.76f, 0});  // back on top
  Frames(120);
  EXPECT_EQ(lowLog->Count("hit:High"), 2);
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"enter:Low", "enter:High", "exit:High", "enter:High"}));
  EXPECT_NEAR(high->gameObject()->localPosition.y, 0.75f, 0.03f);
}

}  // namespace
}  // namespace eng
