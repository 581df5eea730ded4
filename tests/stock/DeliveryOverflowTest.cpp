// The delivery area holds nine layers of 24 boxes under the ceiling. Further deliveries used to
// be stacked into the ceiling; they go to copies of the area further into the shop, on the floor
// first, clear of the fixtures there, and come back where they lay in the next run.
#include <map>

#include <gtest/gtest.h>

#include "BoxPileSupport.h"
#include "BuildModeSupport.h"
#include "ShelfTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "stock/SpawnBox.h"

using namespace build;

namespace {

constexpr float kCeiling = 3.2f;
constexpr glm::vec3 kHalf{0.3f, 0.175f, 0.225f};  // half a stock box

// Inside the shop's walls and under its ceiling.
::testing::AssertionResult InTheShop(const glm::vec3& p) {
  const glm::vec3 lo = p - kHalf, hi = p + kHalf;
  if (lo.x > -5.9f && hi.x < 5.9f && lo.z > -4.9f && hi.z < 4.9f && lo.y > 0.0f && p.y < kCeiling)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << ", " << p.z << ")";
}

// A box whose bounds reach into a fixture's collider (not the floor it stands on).
std::string InsideAFixture(const glm::vec3& p) {
  for (const eng::PhysicsWorld::StaticCollider& c : eng::PhysicsWorld::Get().StaticColliders()) {
    if (c.shape.kind != eng::ColliderShape::Kind::Box || c.layer == 7) continue;
    const glm::vec3 centre = c.position + c.rotation * c.shape.center;
    glm::vec3 half{0.0f};
    const glm::mat3 r = glm::mat3_cast(c.rotation);
    for (int col = 0; col < 3; ++col) half += glm::abs(r[col]) * c.shape.size[col] * 0.5f;
    const glm::vec3 d = glm::abs(p - centre) - half - kHalf;
    if (d.x < -0.005f && d.y < -0.005f && d.z < -0.005f) return c.collider->gameObject()->name;
  }
  return {};
}

}  // namespace

TEST(DeliveryOverflow, PastNineLayersBoxesGoToTheFloorFurtherInAndComeBackThere) {
  Harness h{ReturningPlayer()};
  ASSERT_TRUE(h.Start()) << h.error;
  // A shelf unit standing in the strip the second area takes: no box lands inside it.
  ShelfDataHolder* unit = shelf::Place(h, shelf::kShelving);
  ASSERT_NE(unit, nullptr);
  unit->gameObject()->SetPosition({-3.6f, 0.0f, 1.45f});
  h.Frames(2);
  std::vector<eng::GameObject*> boxes;
  for (int i = 0; i < 216 + 24 + 2; ++i) {
    eng::GameObject* box = Spawner().SpawnCustomBox("Cola", 1);
    ASSERT_NE(box, nullptr);
    boxes.push_back(box);
    const glm::vec3 p = box->position();
    ASSERT_TRUE(InTheShop(p)) << "box " << i;
    EXPECT_EQ(InsideAFixture(p), "") << "box " << i;
    if (i < 216) EXPECT_TRUE(InDeliveryArea(p)) << "box " << i << ": the first area keeps its places";
    else EXPECT_FALSE(InDeliveryArea(p)) << "box " << i;
  }
  EXPECT_LT(boxes[216]->position().y, 0.2f) << "the next box starts on the floor again";
  EXPECT_LT(boxes[216]->position().z, 2.55f) << "further into the shop";
  EXPECT_GT(boxes.back()->position().y, 0.2f) << "once that floor is full, a second layer";
  EXPECT_EQ(OverlappingPair(), "");
  h.Frames(2);  // each has saved itself
  std::map<std::string, glm::vec3> put;
  for (BoxDataHolder* b : LiveBoxes()) put[b->UniqueID] = b->gameObject()->position();
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();

  ASSERT_TRUE(h.Start()) << h.error;  // the next run on the same save
  EXPECT_EQ(OverlappingPair(), "") << "at the first physics step";
  ASSERT_EQ(LiveBoxes().size(), put.size());
  for (BoxDataHolder* b : LiveBoxes())
    EXPECT_LT(glm::distance(b->gameObject()->position(), put[b->UniqueID]), 0.02f) << b->UniqueID;
  h.Wait(0.5f);  // the shelf unit back at its saved place
  for (BoxDataHolder* b : LiveBoxes()) EXPECT_EQ(InsideAFixture(b->gameObject()->position()), "") << b->UniqueID;
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}
