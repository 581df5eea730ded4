// The player stays in the world of the shop: the street is walled in, a player below the world
// comes back to the entrance, the eye stays inside the capsule after a jump from a low stance,
// and standing up under something low waits for the room to clear.
#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/core/Engine.h"
#include "engine/input/PlayerKeys.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/FPK_PlayerControllerDemo.h"

namespace {

namespace keys = eng::keys;

class PlayerInWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    player = h.Player();
    cam = h.PlayerCamera();
    ASSERT_TRUE(player && cam);
    cc = player->GetComponent<eng::CharacterController>();
    pc = player->GetComponent<FPK_PlayerControllerDemo>();
    ASSERT_TRUE(cc && pc);
  }
  float Top() const { return player->position().y + cc->center.y + cc->height * 0.5f; }
  float Feet() const { return player->position().y + cc->center.y - cc->height * 0.5f; }
  std::string Stance() { return h.State()["player"]["stance"]; }

  Harness h{ReturningPlayer()};
  eng::GameObject* player = nullptr;
  eng::GameObject* cam = nullptr;
  eng::CharacterController* cc = nullptr;
  FPK_PlayerControllerDemo* pc = nullptr;
};

// Walking hard at every edge of the street and sidewalk, the ends beside the shop included.
TEST_F(PlayerInWorld, TheStreetIsWalledIn) {
  struct Case {
    const char* what;
    glm::vec3 from, toward;
  };
  const Case cases[] = {
      {"across the street", {3.0f, 0.0f, 16.0f}, {3.0f, 1.6f, 60.0f}},
      {"the left end", {-14.0f, 0.0f, 12.0f}, {-60.0f, 1.6f, 12.0f}},
      {"the right end", {20.0f, 0.0f, 12.0f}, {60.0f, 1.6f, 12.0f}},
      {"past the shop's left side", {-10.0f, 0.0f, 6.5f}, {-10.0f, 1.6f, -60.0f}},
      {"past the shop's right side", {16.0f, 0.0f, 6.5f}, {16.0f, 1.6f, -60.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(h.Teleport(c.from));
    h.Wait(0.3f);
    ASSERT_TRUE(h.AimAt(c.toward)) << h.error;
    h.Axis("Vertical", 1.0f);
    h.Wait(3.0f);
    h.Key(keys::kJump);  // nor over it
    h.Wait(1.0f);
    h.Axis("Vertical", 0.0f);
    h.Wait(0.2f);
    const glm::vec3 at = player->position();
    EXPECT_NEAR(at.y, 0.0f, 0.1f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_GT(glm::distance(at, c.from), 1.0f) << "it walked";
    EXPECT_TRUE(at.x > -17.0f && at.x < 23.0f && at.z > 5.0f && at.z < 19.0f)
        << at.x << ", " << at.z << " is off the street";
  }
}

// However the player got there, below the world it is put back at the entrance, at rest.
TEST_F(PlayerInWorld, BelowTheWorldItComesBackToTheEntrance) {
  const glm::vec3 entrance = player->position();
  ASSERT_NEAR(entrance.z, 3.0f, 0.05f);
  ASSERT_TRUE(h.Teleport({60.0f, 1.0f, 12.0f}));  // out over nothing
  h.Wait(10.0f);
  EXPECT_LT(glm::distance(player->position(), entrance), 0.05f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f)) << "the fall's speed does not come along";
  EXPECT_EQ(Stance(), "standing");
}

// A jump from crouch or crawl lands "standing" at the low height: the eye stays with the
// capsule, so looking down sees the floor, not the player's own body.
TEST_F(PlayerInWorld, TheEyeFollowsTheCapsuleAfterAJumpFromALowStance) {
  for (const char* key : {keys::kCrouch, keys::kCrawl}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(h.Key(key));
    h.Wait(1.5f);
    const float low = cc->height;
    ASSERT_LT(low, 1.2f);
    ASSERT_TRUE(h.Key(keys::kJump));
    h.Wait(2.0f);
    ASSERT_TRUE(cc->isGrounded());
    EXPECT_EQ(Stance(), "standing");
    EXPECT_FLOAT_EQ(cc->height, low);
    const glm::vec3 eye = cam->position();
    EXPECT_LT(eye.y, Top() - 0.05f);
    EXPECT_GT(eye.y, Feet());
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::PhysicsWorld::Get().Raycast(eye, {0.0f, -1.0f, 0.0f}, hit, 5.0f));
    EXPECT_EQ(hit.gameObject()->name, "Floor");
    ASSERT_TRUE(h.Key(keys::kStand));
    h.Wait(1.5f);
  }
}

// Crouched under a low shelf, "stand" rises only to the shelf and waits; an embedded capsule
// would pass through walls, this one stays blocked. Once the shelf is gone it stands up.
TEST_F(PlayerInWorld, StandingUpUnderSomethingLowWaitsForTheRoom) {
  ASSERT_TRUE(h.Teleport({0.0f, 0.0f, -3.5f}));
  ASSERT_TRUE(h.AimAt({0.0f, 1.0f, -20.0f})) << h.error;
  ASSERT_TRUE(h.Key(keys::kCrouch));
  h.Wait(1.5f);
  ASSERT_LT(Top(), 1.2f);
  eng::GameObject* shelf = eng::E().CreateObject("LowShelf");
  shelf->SetPosition({0.0f, 1.4f, -3.75f});  // underside at 1.3, reaching into the back wall
  shelf->AddComponent<eng::BoxCollider>()->SetSize({3.0f, 0.2f, 2.5f});

  ASSERT_TRUE(h.Key(keys::kStand));
  h.Wait(1.0f);
  EXPECT_LT(Top(), 1.3f);
  EXPECT_GT(cc->height, 1.1f) << "it rose as far as the shelf lets it";
  EXPECT_LT(cam->position().y, Top());
  EXPECT_EQ(Stance(), "crouching") << "the stand has not arrived";
  EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, pc->f_CrouchSpeedMultiplier);

  h.Axis("Vertical", 1.0f);  // into the back wall, whose face is at z -4.9
  h.Wait(2.0f);
  h.Axis("Vertical", 0.0f);
  h.Frames(1);
  EXPECT_GT(player->position().z, -4.9f + cc->radius - 0.02f);
  EXPECT_LT(Top(), 1.3f);

  shelf->SetPosition({0.0f, 1.4f, 30.0f});
  h.Wait(1.0f);
  EXPECT_FLOAT_EQ(cc->height, pc->f_StandHeight);
  EXPECT_EQ(Stance(), "standing");
  EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, 1.0f);
  EXPECT_NEAR(Feet(), 0.0f, 0.02f);
}

}  // namespace
