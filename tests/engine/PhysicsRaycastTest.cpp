/*
 * Fires rays into a small fixed scene and compares the object, layer, distance and normal
 * reported. The fixture builds the scene anew for each test, and expected distances follow from
 * its measurements along +z at y = 1. Later tests change the scene between rays, by switching,
 * moving, reparenting or destroying objects, and check that the next ray sees the change. The last
 * ones cover the ray used for highlighting and coordinates far from the origin.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/HighlightRayTrigger.h"
#include "tests/engine/PhysicsTestUtil.h"

namespace eng {
namespace {

using testing::Box;

// Layer numbers, used as bit positions in a ray's mask: 1u << kWall selects the wall's layer
// alone.
constexpr int kFloor = 7, kPlayer = 3, kWall = 9, kShelf = 10, kBar = 11, kBall = 12;

// A floor, a player capsule at the origin, a trigger, a switched-off box and a wall ahead, and a
// shelf whose only collider is on its child bar, behind the wall.
class PhysicsRaycastTest : public ::testing::Test {
 protected:
  // Near faces along +z from the player: the trigger at 1.75, the switched-off box at 2.75, the
  // wall at 5 - 0.5 = 4.5 and the bar at 8 - 0.25 = 7.75. Moving or resizing anything here shifts
  // the distances in the tests. One test calls this again for each of its rows, so it has to start
  // with the engine reset.
  void SetUp() override {
    Engine::Reset().log.echo = false;
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, kFloor);
    GameObject* player = Engine::Get().CreateObject("Player");
    player->SetLayer(kPlayer);
    player->SetLocalPosition({0, 1, 0});
    auto* cap = player->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.4f);
    cap->SetHeight(2.0f);
    Box("Zone", {0, 1, 2}, {4, 4, 0.5f}, 0, true);
    off = Box("Off", {0, 1, 3}, {4, 4, 0.5f}, 0)->GetComponent<BoxCollider>();
    off->SetEnabled(false);
    wall = Box("Wall", {0, 1, 5}, {10, 4, 1}, kWall);
    GameObject* shelf = Engine::Get().CreateObject("Shelf");
    shelf->SetLayer(kShelf);
    shelf->SetLocalPosition({0, 0, 8});
    Box("Bar", {0, 1, 0}, {4, 0.2f, 0.5f}, kBar, false, shelf);
    // Off to the side: a ball and a box turned 45 degrees about Y.
    GameObject* ball = Engine::Get().CreateObject("Ball");
    ball->SetLayer(kBall);
    ball->SetLocalPosition({-5, 1, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* turned = Box("Turned", {5, 1, 0}, {1, 1, 1}, kBall);
    turned->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  }
  PhysicsWorld& physics() { return PhysicsWorld::Get(); }
  // Both belong to the engine of the latest SetUp, which assigns them again.
  BoxCollider* off = nullptr;
  GameObject* wall = nullptr;
};

// One ray and its expected result. Without a hit name, the layer, distance and normal are not
// looked at.
struct RayCase {
  const char* what;
  glm::vec3 origin, dir;
  float maxDistance;
  uint32_t mask;
  const char* hitName;  // null: no hit
  int layer;
  float distance;
  // Zero skips the normal check, for a ray that meets an edge.
  glm::vec3 normal;
};

TEST_F(PhysicsRaycastTest, TableOfRays) {
  const uint32_t all = PhysicsWorld::kAllLayers;
  // Distances are in metres whatever the length of the direction: {0, -3, 0} still reports 1 to
  // the floor. A ray that starts inside a collider doesn't hit it. The off-centre ball: 0.3 aside
  // with radius 0.5 gives a half chord of 0.4, so the hit is at 3 - 0.4 and the normal is (-0.3,
  // -0.4) / 0.5 in x and z. The turned unit box reaches half its diagonal, 0.70711, towards the
  // ray.
  const RayCase cases[] = {
      {"from inside the capsule, past the trigger and the switched-off box", {0, 1, 0}, {0, 0, 1}, 100, all, "Wall",
       kWall, 4.5f, {0, 0, -1}},
      {"mask without the wall: the child bar, with its own layer", {0, 1, 0}, {0, 0, 1}, 100, all & ~(1u << kWall), "Bar",
       kBar, 7.75f, {0, 0, -1}},
      {"the parent's layer alone finds nothing", {0, 1, 0}, {0, 0, 1}, 100, 1u << kShelf, nullptr, 0, 0, {}},
      {"straight down onto the floor", {0, 1, 0}, {0, -3, 0}, 100, all, "Floor", kFloor, 1.0f, {0, 1, 0}},
      {"too short to reach the wall", {0, 1, 0}, {0, 0, 1}, 4.0f, all, nullptr, 0, 0, {}},
      {"from outside, the capsule is hit", {0, 1, -3}, {0, 0, 1}, 100, 1u << kPlayer, "Player", kPlayer, 2.6f, {0, 0, -1}},
      {"infinite reach", {0, 1, 0}, {0, 0, 1}, PhysicsWorld::kInfinity, 1u << kBar, "Bar", kBar, 7.75f, {0, 0, -1}},
      {"zero direction", {0, 1, 0}, {0, 0, 0}, 100, all, nullptr, 0, 0, {}},
      {"a ball, head on", {-5, 1, -3}, {0, 0, 1}, 100, 1u << kBall, "Ball", kBall, 2.5f, {0, 0, -1}},
      {"a ball, off centre", {-5.3f, 1, -3}, {0, 0, 1}, 100, 1u << kBall, "Ball", kBall, 3.0f - 0.4f, {-0.6f, 0, -0.8f}},
      {"a ball, just missed", {-5.51f, 1, -3}, {0, 0, 1}, 100, 1u << kBall, nullptr, 0, 0, {}},
      {"a turned box meets the ray at its edge", {5, 1, -3}, {0, 0, 1}, 100, 1u << kBall, "Turned", kBall,
       3.0f - 0.70711f, {}},  // an edge has no one normal
      {"a turned box's face", {3, 1, -2}, {1, 0, 1}, 100, 1u << kBall, "Turned", kBall, 2.0f * 1.41421f - 0.5f,
       {-0.70711f, 0, -0.70711f}},
      {"the capsule from above, on its round end", {0, 5, 0}, {0, -1, 0}, 100, 1u << kPlayer, "Player", kPlayer, 3.0f,
       {0, 1, 0}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    bool got = physics().Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask);
    ASSERT_EQ(got, c.hitName != nullptr);
    // Also keeps the zero direction away from the normalize below, which would divide by zero.
    if (!got) continue;
    ASSERT_NE(hit.gameObject(), nullptr);
    EXPECT_EQ(hit.gameObject()->name, c.hitName);
    EXPECT_EQ(hit.layer, c.layer);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The point must agree with the distance, measured along the unit direction.
    EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.dir) * c.distance)), 0.0f, 1e-4f);
    // A dot product near 1 means the same direction, and also that the reported normal has unit
    // length.
    if (c.normal != glm::vec3(0.0f)) {
      EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.normal)), 1.0f, 1e-3f);
    }
  }
}

// No frame runs between a switch and the ray after it, so the query itself must respect the new
// state. The switched-off box lies in front of the wall and takes the hit as soon as it is
// enabled.
TEST_F(PhysicsRaycastTest, EnableSwitchIsSeenByTheNextQuery) {
  RaycastHit hit;
  off->SetEnabled(true);
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject()->name, "Off");
  off->SetEnabled(false);
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject()->name, "Wall");
  wall->SetActive(false);
  // The wall's layer stays in the mask, so it is passed because it is inactive and not because it
  // is filtered out.
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, 1u << kBar | 1u << kWall));
  EXPECT_EQ(hit.gameObject()->name, "Bar");
}

TEST_F(PhysicsRaycastTest, SeesTransformsWrittenThisFrame) {
  testing::Frames(1);
  // Neither a frame nor a sync stands between this write and the ray; the near face is now at 6 -
  // 0.5 = 5.5.
  wall->SetLocalPosition({wall->localPosition.x, wall->localPosition.y, 6});
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  // Inside one per-frame hook a move is picked up after an explicit sync.
  wall->SetLocalPosition({wall->localPosition.x, wall->localPosition.y, 7});
  physics().SyncTransforms();
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  // A scaled and rotated parent moves its child's collider too.
  GameObject* shelf = Engine::Get().Find("Shelf");
  // Doubles the bar's depth from 0.5 to 1 about its centre at z = 8, which brings the near face to
  // 7.5. The wall, now at z = 7, would hide it and is switched off.
  shelf->SetLocalScale({1, 1, 2});
  wall->SetActive(false);
  testing::Frames(1);
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);  // bar is 1 m deep now
}

// Only what changed is read again: each kind of change, on the collider's object or anywhere
// above it, after frames in which nothing changed, is seen by the next ray.
TEST_F(PhysicsRaycastTest, EveryChangeIsSeenThroughTheHierarchy) {
  // A change to make on the rig > arm > bar chain and the distance at which the bar must be hit
  // afterwards.
  struct Case {
    const char* what;
    std::function<void(GameObject& rig, GameObject& arm, GameObject& bar)> change;
    float distance;  // along +z from z = 0 at y = 1, on the bar's layer; < 0: no hit
  };
  // The bar starts at z = 10 with its near face at 9.75. Turning the arm by 90 degrees lays its 4
  // m width along the ray, so the face is at 10 - 2 = 8. Scaling by 3 makes it 1.5 deep, so 10 -
  // 0.75 = 9.25. A centre moved by 1 gives 11 - 0.25 = 10.75.
  const std::vector<Case> cases = {
      {"the top of the tree moved", [](GameObject& rig, GameObject&, GameObject&) { rig.SetLocalPosition({0, 0, 12}); }, 11.75f},
      {"the middle turned", [](GameObject&, GameObject& arm, GameObject&) {
         arm.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
       }, 8.0f},
      {"the middle scaled", [](GameObject&, GameObject& arm, GameObject&) { arm.SetLocalScale({1, 1, 3}); }, 9.25f},
      {"the collider grew", [](GameObject&, GameObject&, GameObject& bar) { bar.GetComponent<BoxCollider>()->SetSize({4, 0.2f, 2}); }, 9.0f},
      {"the collider's centre moved", [](GameObject&, GameObject&, GameObject& bar) {
         bar.GetComponent<BoxCollider>()->SetCenter({0, 0, 1});
       }, 10.75f},
      {"the collider became a volume", [](GameObject&, GameObject&, GameObject& bar) { bar.GetComponent<BoxCollider>()->SetTrigger(true); }, -1},
      {"the object changed layer", [](GameObject&, GameObject&, GameObject& bar) { bar.SetLayer(kWall); }, -1},
      {"the bar was moved under the world's root", [](GameObject&, GameObject&, GameObject& bar) {
         // The kept local position {0, 1, 0} puts the bar around the ray's origin, and a ray
         // doesn't hit a box it starts in.
         bar.SetParent(nullptr, false);  // keeps its local pose, now in world space
       }, -1},
  };
  for (const Case& c : cases) {
    // Builds the scene again for each row, so that one row's change doesn't reach the next.
    SetUp();
    wall->SetActive(false);
    // The shelf's own bar shares the layer and would stop the ray at 7.75, in front of the rig's.
    Engine::Get().Find("Shelf")->SetActive(false);
    GameObject* rig = Engine::Get().CreateObject("Rig");
    rig->SetLocalPosition({0, 0, 10});
    GameObject* arm = Engine::Get().CreateObject("Arm", rig);
    GameObject* bar = Box("RigBar", {0, 1, 0}, {4, 0.2f, 0.5f}, kBar, false, arm);
    testing::Frames(3);  // read, then nothing changes
    RaycastHit hit;
    // Confirms the starting pose first, so that the result after the change can't come from a
    // wrong setup.
    ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit, 9.9f, 1u << kBar)) << c.what;
    ASSERT_NEAR(hit.distance, 9.75f, 1e-3f) << c.what;
    c.change(*rig, *arm, *bar);
    const bool hits = physics().Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, 1u << kBar);
    if (c.distance < 0) {
      EXPECT_TRUE(!hits || hit.gameObject() != bar) << c.what;
    } else {
      ASSERT_TRUE(hits) << c.what;
      EXPECT_EQ(hit.gameObject(), bar) << c.what;
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    }
  }
}

// A hit doesn't keep its collider alive: the kept reference still resolves while the wall waits
// for the end of the frame, then reads as null.
TEST_F(PhysicsRaycastTest, AKeptHitReadsNoColliderOnceTheTargetIsGone) {
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  Engine::Get().Destroy(wall);
  // Marked for destruction: no longer hit, although it lives until the end of the frame.
  RaycastHit next;
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, {0, 0, 1}, next));
  EXPECT_EQ(next.gameObject()->name, "Bar");
  EXPECT_NE(hit.collider.get(), nullptr);
  testing::Frames(1);
  EXPECT_EQ(hit.collider.get(), nullptr);
  EXPECT_EQ(hit.gameObject(), nullptr);
}

// The highlight code gets its ray through a replaceable function; this checks that one is set and
// finds what the physics ray finds. The wall is 4.5 away, so a reach of 3 returns null.
TEST_F(PhysicsRaycastTest, TheHighlightRayIsThePhysicsRay) {
  const auto& cast = HighlightRayTrigger::rayCaster();
  ASSERT_TRUE(static_cast<bool>(cast));
  EXPECT_EQ(cast({0, 1, 0}, {0, 0, 1}, 100.0f), wall);
  EXPECT_EQ(cast({0, 1, 0}, {0, 0, 1}, 3.0f), nullptr);
}

// Near 13435 neighbouring floats lie about 0.001 apart, hence tolerances of 0.01 here instead of
// 1e-4.
TEST_F(PhysicsRaycastTest, FarCoordinatesWork) {
  const glm::vec3 far{-5144.0f, -1.94f, -13435.0f};
  GameObject* parked = Box("Parked", far, {2, 2, 2}, kShelf);
  // This sphere lies wholly inside the 2 m box, so rays meet the box first: from 10 above the
  // centre, its top is 9 away.
  parked->AddComponent<SphereCollider>()->SetRadius(0.5f);
  testing::Frames(2);
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(far + glm::vec3(0, 10, 0), {0, -1, 0}, hit, 100, 1u << kShelf));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-2f);
  // From the shop all the way out there.
  ASSERT_TRUE(physics().Raycast({0, 1, 0}, far - glm::vec3(0, 1, 0), hit, PhysicsWorld::kInfinity, 1u << kShelf));
  glm::vec3 d = far - glm::vec3(0, 1, 0);
  // The near face is 1 m before the centre in z, which is length / |d.z|, about 1.07 m, along this
  // slanted ray. The sideways shift there is about 0.38 m, within the half width of 1, so the ray
  // does enter through that face.
  float entry = glm::length(d) - glm::length(d) / std::abs(d.z);  // enters through the near z face
  EXPECT_NEAR(hit.distance, entry, 0.01f);
  EXPECT_EQ(hit.gameObject()->name, "Parked");
}

}  // namespace
}  // namespace eng
