#include <gtest/gtest.h>

#include "engine/core/Tween.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/PhysicsTestUtil.h"

namespace eng {
namespace {

using testing::Box;
using testing::Frames;

// A 20 m square shop floor (top at y = 0) inside its walkable area.
class NavAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset().log.echo = false;
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 7);
    GameObject* area = Engine::Get().CreateObject("Area");
    auto* s = area->AddComponent<NavMeshSurface>();
    s->size = {22, 6, 22};
    Frames(1);
  }
  NavMeshAgent* Customer(const char* name, glm::vec3 pos) {
    GameObject* g = Engine::Get().CreateObject(name);
    g->SetLocalPosition(pos);
    g->tag = "NPC";
    auto* cap = g->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.3f);
    cap->SetHeight(1.8f);
    cap->SetCenter({0, 0.9f, 0});
    return g->AddComponent<NavMeshAgent>();
  }
  static float Dist(const NavMeshAgent* a, glm::vec3 p) { return glm::distance(a->gameObject()->position(), p); }
};

TEST_F(NavAgentTest, TwoAgentsSentToOneSpotBothArrive) {
  ASSERT_TRUE(NavWorld::Get().HasMesh());
  const glm::vec3 spot{0, 0, 6};
  NavMeshAgent* a = Customer("A", {-6, 0, -6});
  NavMeshAgent* b = Customer("B", {6, 0, -6});
  EXPECT_TRUE(a->SetDestination(spot));
  EXPECT_TRUE(b->SetDestination(spot));
  Frames(20);
  EXPECT_NEAR(glm::length(a->velocity()), a->speed, 0.01f);
  EXPECT_GT(a->remainingDistance(), 5.0f);
  Frames(280);
  EXPECT_LT(Dist(a, spot), 0.3f);
  EXPECT_LT(Dist(b, spot), 0.3f);
  EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
  EXPECT_NEAR(a->remainingDistance(), 0.0f, 1e-3f);
  // Facing the way it came in.
  EXPECT_GT(glm::dot(a->gameObject()->forward(), glm::normalize(glm::vec3(6, 0, 12))), 0.9f);
}

TEST_F(NavAgentTest, AWalkingAgentPassesThroughATrigger) {
  GameObject* door = Box("Door", {0, 1, 0}, {20, 2, 0.3f}, 0, true);
  auto* log = door->AddComponent<testing::EventLog>();
  NavMeshAgent* a = Customer("A", {0, 0, -6});
  a->SetDestination({0, 0, 6});
  Frames(300);
  EXPECT_EQ(log->Changes(), (std::vector<std::string>{"enter:A", "exit:A"}));
  EXPECT_LT(Dist(a, {0, 0, 6}), 0.3f);
}

TEST_F(NavAgentTest, FollowsAMovingTarget) {
  GameObject* spot = Engine::Get().CreateObject("Spot");
  spot->SetLocalPosition({-6, 0, 6});
  NavMeshAgent* a = Customer("A", {-6, 0, -6});
  a->target = spot;
  Frames(60);
  Tweens::Move(spot, {6, 0, 6}, 3.0f).SetEase(Ease::Linear);
  Frames(120);
  EXPECT_GT(glm::length(a->velocity()), 1.0f);
  Frames(180);
  EXPECT_LT(Dist(a, {6, 0, 6}), 0.3f);
  // Stopped: it waits where it is; started again it goes on.
  spot->SetLocalPosition({6, 0, -6});
  a->isStopped = true;
  Frames(30);
  EXPECT_LT(Dist(a, {6, 0, 6}), 0.3f);
  EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
  a->isStopped = false;
  Frames(240);
  EXPECT_LT(Dist(a, {6, 0, -6}), 0.3f);
}

TEST_F(NavAgentTest, AnUnreachableGoalLeavesTheAgentStanding) {
  // A closed pen on the floor: its inside is walkable but cut off.
  Box("PenN", {5, 1, 8}, {4, 2, 0.2f}, 9);
  Box("PenS", {5, 1, 4}, {4, 2, 0.2f}, 9);
  Box("PenE", {7, 1, 6}, {0.2f, 2, 4}, 9);
  Box("PenW", {3, 1, 6}, {0.2f, 2, 4}, 9);
  Frames(30);
  NavMeshAgent* a = Customer("A", {-4, 0, -4});
  Frames(2);
  const glm::vec3 start = a->gameObject()->position();
  const glm::vec3 goals[] = {{-5144.0f, -1.94f, -13435.0f}, {5, 0, 6}, {0, -40, 0}};
  for (const glm::vec3& goal : goals) {
    EXPECT_FALSE(a->SetDestination(goal));
    Frames(60);
    EXPECT_EQ(a->gameObject()->position(), start);
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(a->hasPath());
  }
  // A target object parked far away is the same.
  GameObject* parked = Engine::Get().CreateObject("Parked");
  parked->SetLocalPosition(goals[0]);
  a->target = parked;
  Frames(30);
  EXPECT_EQ(a->gameObject()->position(), start);
}

TEST_F(NavAgentTest, ARebuildAfterAddingAnObstacleRoutesAroundIt) {
  NavMeshAgent* a = Customer("A", {0, 0, -6});
  const glm::vec3 goal{0, 0, 6};
  a->SetDestination(goal);
  Frames(2);
  int builds = NavWorld::Get().buildCount();
  Box("Shelf", {0, 1, 0}, {12, 2, 1}, 10);  // placed across the way
  float widest = 0.0f;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    widest = std::max(widest, std::abs(a->gameObject()->position().x));
  }
  EXPECT_GT(NavWorld::Get().buildCount(), builds);
  EXPECT_LT(Dist(a, goal), 0.3f);
  EXPECT_GT(widest, 6.0f);  // went round an end of the shelf
  // Agents' own colliders are not fixtures: walking does not rebuild.
  builds = NavWorld::Get().buildCount();
  a->SetDestination({0, 0, -6});
  Frames(120);
  EXPECT_EQ(NavWorld::Get().buildCount(), builds);
}

TEST_F(NavAgentTest, FixturesAreSolidAndTurnedOnesBlockToo) {
  // Taller than an agent but hollow as a surface: its inside must not be floor.
  Box("Counter", {0, 1, 0}, {3, 2, 3}, 10);
  GameObject* turned = Box("Turned", {-6, 1, 5}, {4, 2, 0.15f}, 10);
  turned->SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  Frames(30);
  glm::vec3 p;
  ASSERT_TRUE(NavWorld::Get().NearestPoint({1.2f, 0, 0}, p));
  EXPECT_GT(p.x, 1.5f + 0.25f);  // outside, kept off by the agent radius
  std::vector<glm::vec3> path;
  ASSERT_TRUE(NavWorld::Get().FindPath({-6, 0, 3}, {-6, 0, 7}, path));
  float length = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  EXPECT_GT(length, 4.5f);  // around the thin turned wall, not through it
}

TEST_F(NavAgentTest, CodeMayReparentAndPlaceAnAgent) {
  NavMeshAgent* a = Customer("A", {-6, 0, -6});
  const glm::vec3 goal{6, 0, 6};
  a->SetDestination(goal);
  Frames(30);
  GameObject* queue = Engine::Get().CreateObject("Queue");
  queue->SetLocalPosition({5, 0, -5});
  a->gameObject()->SetParent(queue, false);
  a->gameObject()->SetLocalPosition({0, 0, 0});  // placed at the queue spot
  Frames(1);
  EXPECT_LT(glm::distance(a->gameObject()->position(), glm::vec3(5, 0, -5)), 0.1f);
  Frames(300);
  EXPECT_LT(Dist(a, goal), 0.3f);
}

}  // namespace
}  // namespace eng
