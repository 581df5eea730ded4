#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/PhysicsTestUtil.h"

namespace eng {
namespace {

using testing::Box;
using testing::Frames;

constexpr float kDt = 1.0f / 60.0f;

// A floor with its top at y = 0, a wall whose face is at x = 3, a 0.2 m step and a 0.6 m
// block ahead along +Z, and the player standing at the origin.
class CharacterControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset().log.echo = false;
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 7);
    Box("Wall", {3.5f, 2, 0}, {1, 4, 40}, 9);
    Box("Step", {-3, 0.1f, 5}, {2, 0.2f, 4}, 7);
    Box("Block", {-6, 0.3f, 5}, {2, 0.6f, 4}, 7);
    player = Engine::Get().CreateObject("Player");
    cc = player->AddComponent<CharacterController>();
    cc->SetHeight(2.0f);
    cc->SetRadius(0.4f);
    cc->SetCenter({0, 1, 0});
    Walk({0, 0, 0}, 10);  // settle
  }
  // Moves with gravity for n frames at the given horizontal speed.
  void Walk(glm::vec3 speed, int n) {
    for (int i = 0; i < n; ++i) {
      cc->Move((speed + glm::vec3(0, -2.0f, 0)) * kDt);
      Frames(1);
    }
  }
  GameObject* player = nullptr;
  CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, StandsStillWithZeroVelocityAndGrounded) {
  EXPECT_NEAR(player->localPosition.y, 0.0f, 0.02f);
  for (int i = 0; i < 5; ++i) {
    cc->Move(glm::vec3(0, -2.0f, 0) * kDt);
    EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(cc->isGrounded());
    Frames(1);
  }
  cc->Move(glm::vec3(0.0f));
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(cc->isGrounded());
}

// The capsule never pushes: a crate resting against it sleeps while it stands, and a plank
// resting on its head falls when it walks away.
TEST_F(CharacterControllerTest, ABodyBesideTheStandingCapsuleSleepsAndOneOnItFallsWhenItLeaves) {
  GameObject* crate = Box("Crate", {0, 0.25f, -0.655f}, {0.5f, 0.5f, 0.5f}, 6);
  auto* crateBody = crate->AddComponent<Rigidbody>();
  Box("Post", {1.2f, 1.0f, 0}, {0.4f, 2.0f, 0.4f}, 9);
  GameObject* plank = Box("Plank", {0.6f, 2.06f, 0}, {1.6f, 0.1f, 0.6f}, 6);
  auto* plankBody = plank->AddComponent<Rigidbody>();
  Walk({0, 0, 0}, 240);
  EXPECT_TRUE(crateBody->IsSleeping());
  EXPECT_TRUE(plankBody->IsSleeping());
  EXPECT_NEAR(plank->localPosition.y, 2.05f, 0.03f);
  Walk({-3, 0, 0}, 60);
  EXPECT_LT(plank->localPosition.y, 1.8f);
  EXPECT_NEAR(crate->localPosition.z, -0.655f, 0.01f);
}

// Standing still repeats the last move's answer only while nothing it could meet has changed.
TEST_F(CharacterControllerTest, AStandingCapsuleNoticesWhatChangesUnderIt) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"the floor switched off", [] { Engine::Get().Find("Floor")->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"the floor moved down", [] {
         GameObject* floor = Engine::Get().Find("Floor");
         floor->SetLocalPosition(floor->localPosition - glm::vec3(0.0f, 0.5f, 0.0f));
       }},
      {"the floor's layer ignored", [] { PhysicsWorld::Get().IgnoreLayerCollision(0, 7); }},
      {"the floor made thinner", [] {
         auto* floor = Engine::Get().Find("Floor")->GetComponent<BoxCollider>();
         floor->SetSize({floor->size.x, 0.2f, floor->size.z});
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    Walk({0, 0, 0}, 10);
    ASSERT_TRUE(cc->isGrounded()) << c.what;
    c.change();
    Walk({0, 0, 0}, 20);
    EXPECT_LT(player->localPosition.y, -0.05f) << c.what;
  }
}

// Changes out of reach leave the standing answer; one that takes the ground away from under
// the capsule (seen where the fixture was, not where it went) is noticed.
TEST_F(CharacterControllerTest, AStandingCapsuleFallsWhenItsPadIsCarriedFarAway) {
  GameObject* pad = Box("Pad", {0, 0.25f, 0}, {1, 0.5f, 1}, 7);
  GameObject* far = Box("FarCrate", {15, 0.25f, 15}, {1, 0.5f, 1}, 7);
  player->SetLocalPosition({0, 0.6f, 0});
  Walk({0, 0, 0}, 30);
  ASSERT_NEAR(player->localPosition.y, 0.5f, 0.02f);
  for (int i = 0; i < 10; ++i) {
    far->SetLocalPosition(far->localPosition + glm::vec3(0.1f, 0.0f, 0.0f));  // walks about elsewhere
    Walk({0, 0, 0}, 1);
  }
  EXPECT_NEAR(player->localPosition.y, 0.5f, 0.02f);
  pad->SetLocalPosition({20, 0.25f, -20});
  Walk({0, 0, 0}, 40);
  EXPECT_NEAR(player->localPosition.y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, WalkingIntoAWallSlidesAlongIt) {
  Walk({3, 0, 0}, 90);  // reaches the wall
  EXPECT_NEAR(player->localPosition.x, 3.0f - 0.4f, 0.03f);
  // Pressed against it at an angle: only the part along the wall moves.
  Walk({2, 0, 2}, 5);
  EXPECT_NEAR(cc->velocity().x, 0.0f, 1e-3f);
  EXPECT_NEAR(cc->velocity().z, 2.0f, 0.05f);
  EXPECT_NEAR(cc->velocity().y, 0.0f, 1e-3f);
  EXPECT_TRUE(cc->isGrounded());
  // Straight into it: blocked, exactly still.
  Walk({2, 0, 0}, 3);
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);
}

TEST_F(CharacterControllerTest, ClimbsAStepButNotABlock) {
  player->SetLocalPosition({-3, 0, 1});  // teleport: no velocity
  cc->Move(glm::vec3(0.0f));
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));
  Walk({0, 0, 0}, 3);
  Walk({0, 0, 2}, 90);
  EXPECT_NEAR(player->localPosition.y, 0.2f, 0.02f);
  EXPECT_GT(player->localPosition.z, 3.5f);
  EXPECT_TRUE(cc->isGrounded());

  player->SetLocalPosition({-6, 0, 1});
  Walk({0, 0, 0}, 3);
  Walk({0, 0, 2}, 90);
  EXPECT_NEAR(player->localPosition.y, 0.0f, 0.02f);
  EXPECT_NEAR(player->localPosition.z, 3.0f - 0.4f, 0.03f);
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));
}

TEST_F(CharacterControllerTest, SlopeLimitDecidesWhatIsAWall) {
  auto ramp = [](const char* name, float x, float degrees) {
    GameObject* r = Box(name, {x, 0, 10}, {2, 0.2f, 8}, 7);
    r->SetLocalRotation(glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0)));
    return r;
  };
  ramp("Gentle", 0, 25);
  ramp("Steep", 6, 60);
  player->SetLocalPosition({0, 0, 8});
  Walk({0, 0, 0}, 3);
  Walk({0, 0, 2}, 90);
  EXPECT_GT(player->localPosition.y, 0.5f);  // up the gentle ramp

  player->SetLocalPosition({6, 0, 8});
  Walk({0, 0, 0}, 3);
  Walk({0, 0, 2}, 90);
  EXPECT_LT(player->localPosition.y, 0.35f);  // no higher than a step
}

TEST_F(CharacterControllerTest, GrowingPivotsOnTheCentreAndLiftsOutOfTheFloor) {
  cc->SetHeight(1.0f);  // crouched: the feet rise to 0.5 above the pivot
  Walk({0, 0, 0}, 40);
  EXPECT_NEAR(player->localPosition.y, -0.5f, 0.02f);
  cc->SetHeight(2.0f);  // standing again would reach 0.5 into the floor
  cc->Move(glm::vec3(0.0f));
  EXPECT_NEAR(player->localPosition.y, 0.0f, 0.02f);
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));  // the lift is not walking
  EXPECT_TRUE(cc->isGrounded());
  cc->SetCenter({cc->center.x, 0.8f, cc->center.z});  // a lower centre reaches 0.2 into the floor
  cc->Move(glm::vec3(0.0f));
  EXPECT_NEAR(player->localPosition.y, 0.2f, 0.02f);
}

// Crouched under a slab, the capsule may grow only into the room above its top; the feet's
// lift puts all of the growth up there. Shrinking and an open sky always fit.
TEST_F(CharacterControllerTest, FitHeightStopsUnderWhatIsAbove) {
  cc->SetHeight(1.0f);
  Walk({0, 0, 0}, 40);
  const float top = player->localPosition.y + cc->center.y + cc->height * 0.5f;
  ASSERT_NEAR(top, 1.0f, 0.02f);
  GameObject* slab = Box("Slab", {0, 50, 0}, {3, 0.2f, 3}, 0);
  struct Case {
    const char* what;
    float slabBottom;
    float wanted;
    float fits;
  };
  const Case cases[] = {
      {"open sky", 50.0f, 2.0f, 2.0f},
      {"half a metre of room", top + 0.5f, 2.0f, 1.49f},
      {"more room than asked for", top + 1.5f, 2.0f, 2.0f},
      {"touching the top: none", top + 0.01f, 2.0f, 1.0f},
      {"shrinking under a low slab", top + 0.01f, 0.6f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    slab->SetLocalPosition({0, c.slabBottom + 0.1f, 0});
    PhysicsWorld::Get().SyncTransforms();
    EXPECT_NEAR(cc->FitHeight(c.wanted), c.fits, 0.005f);
    EXPECT_FLOAT_EQ(cc->height, 1.0f) << "asking changes nothing";
  }
  // What it fits to, it stands up to: grown and lifted, the top stays under the slab.
  slab->SetLocalPosition({0, top + 0.6f, 0});
  PhysicsWorld::Get().SyncTransforms();
  cc->SetHeight(cc->FitHeight(2.0f));
  Walk({0, 0, 0}, 5);
  EXPECT_LT(player->localPosition.y + cc->center.y + cc->height * 0.5f, top + 0.5f);
  EXPECT_NEAR(player->localPosition.y + cc->center.y - cc->height * 0.5f, 0.0f, 0.02f) << "feet on the floor";
}

TEST_F(CharacterControllerTest, IgnoredLayersAndTriggersDoNotBlock) {
  player->SetLayer(3);
  PhysicsWorld::Get().IgnoreLayerCollision(3, 9);  // the wall's layer
  Box("Curtain", {-2, 1, 0}, {0.2f, 2, 4}, 0, true);
  Walk({3, 0, 0}, 90);
  EXPECT_GT(player->localPosition.x, 3.5f);  // through the wall
  player->SetLocalPosition({0, 0, 0});
  Walk({-3, 0, 0}, 60);
  EXPECT_LT(player->localPosition.x, -2.5f);  // through the trigger
  // A box carried in front of the capsule, as a child, does not hold it back.
  GameObject* carried = Box("Carried", {0, 1, 0.7f}, {0.5f, 0.5f, 0.5f}, 6, false, player);
  carried->AddComponent<Rigidbody>()->SetKinematic(true);
  glm::vec3 before = player->localPosition;
  Walk({0, 0, 2}, 30);
  EXPECT_NEAR(player->localPosition.z - before.z, 1.0f, 0.05f);
}

TEST_F(CharacterControllerTest, FallsAndLands) {
  player->SetLocalPosition({0, 3, 0});
  float vy = 0;
  bool wasAir = false;
  for (int i = 0; i < 120; ++i) {
    vy = cc->isGrounded() ? -1.0f : vy - 9.81f * kDt;
    cc->Move(glm::vec3(0, vy, 0) * kDt);
    wasAir = wasAir || !cc->isGrounded();
    Frames(1);
  }
  EXPECT_TRUE(wasAir);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(player->localPosition.y, 0.0f, 0.02f);
}

}  // namespace
}  // namespace eng
