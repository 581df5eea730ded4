// The player in the real shop scene, driven like a player: the wiring, walking and looking, the
// room's walls, and the sensitivity sliders.
#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/PlayerKeys.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestDriver.h"
#include "player/FPK_CameraController.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "player/MouseLook.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace {

class PlayerInShop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    player = h.Player();
    ASSERT_NE(player, nullptr);
    cam = h.PlayerCamera();
    ASSERT_NE(cam, nullptr);
  }
  void Look(float x, float y) {
    eng::TouchInput::Get().AddAxisDelta("Mouse X", x);
    eng::TouchInput::Get().AddAxisDelta("Mouse Y", y);
    h.Frames(1);
  }
  Harness h{ReturningPlayer()};
  eng::GameObject* player = nullptr;
  eng::GameObject* cam = nullptr;
};

TEST_F(PlayerInShop, ThePlayerIsWiredIntoTheHubs) {
  GlobalVariables& g = *GlobalVariables::GlobalVariablesG;
  EXPECT_EQ(player->tag, "Player");
  auto* cc = player->GetComponent<eng::CharacterController>();
  auto* pc = player->GetComponent<FPK_PlayerControllerDemo>();
  auto* look = cam->GetComponent<FPK_CameraController>();
  ASSERT_TRUE(cc && pc && look);
  EXPECT_EQ(g.playerCharacterController.get(), cc);
  EXPECT_EQ(g.playerController.get(), pc);
  EXPECT_EQ(g.cameraController.get(), look);
  EXPECT_TRUE(look->b_RotatesPlayer);
  EXPECT_EQ(look->t_Player.get(), player);
  EXPECT_EQ(cam->parent().get(), player);
  // Two animators, so the walking hands and the carrying blend never write the same layer.
  ASSERT_TRUE(pc->handAnimator && g.BoxHandAnimator);
  EXPECT_NE(pc->handAnimator.get(), g.BoxHandAnimator.get());
  MouseLook* ml = ShopVariable::ShopGlobal->shopMouse.get();
  ASSERT_NE(ml, nullptr);
  EXPECT_EQ(ShopVariable::ShopGlobal->shopCamera.get(), ml->gameObject());
  EXPECT_NE(ml->gameObject(), cam);
  EXPECT_TRUE(cc->isGrounded());
}

// Idle: not a hair of drift in position or view over seconds of frames.
TEST_F(PlayerInShop, StandingIdleDoesNotDrift) {
  h.Wait(1.0f);
  const glm::vec3 at = player->position();
  const glm::vec3 eye = cam->position();
  const glm::quat view = cam->rotation();
  h.Wait(5.0f);
  EXPECT_EQ(player->position(), at);
  EXPECT_EQ(cam->position(), eye);
  EXPECT_EQ(cam->rotation(), view);
}

// Turned 90 degrees to the right, forward on the stick walks that way.
TEST_F(PlayerInShop, WalkingFollowsTheView) {
  h.Wait(0.5f);
  const glm::vec3 start = player->position();
  const glm::vec3 facing = glm::normalize(glm::vec3(player->forward().x, 0.0f, player->forward().z));
  const glm::vec3 right = glm::normalize(glm::vec3(player->right().x, 0.0f, player->right().z));
  Look(60.0f, 0.0f);  // 60 units x 1.5 degrees
  h.Wait(0.5f);
  h.Axis("Vertical", 1.0f);
  h.Wait(1.0f);
  h.Axis("Vertical", 0.0f);
  h.Frames(1);
  const glm::vec3 d = player->position() - start;
  EXPECT_NEAR(glm::length(glm::vec2(d.x, d.z)), 3.0f, 0.2f);
  EXPECT_NEAR(glm::dot(d, right), glm::length(d), 0.05f);
  EXPECT_NEAR(glm::dot(d, facing), 0.0f, 0.05f);
}

// Walking into the back wall for long: the capsule stays inside the room.
TEST_F(PlayerInShop, WallsBlock) {
  h.Axis("Vertical", 1.0f);
  h.Wait(6.0f);
  const glm::vec3 at = player->position();
  EXPECT_GT(at.z, -5.0f);  // the main room's back wall stands at z -5
  h.Wait(1.0f);
  EXPECT_NEAR(player->position().z, at.z, 1e-3f);
  EXPECT_EQ(player->GetComponent<eng::CharacterController>()->velocity(), glm::vec3(0.0f));
  const nlohmann::json state = h.State();
  EXPECT_EQ(state["player"]["movement"], "idling");
  EXPECT_EQ(state["player"]["stance"], "standing");
  EXPECT_NEAR(state["player"]["position"][2].get<float>(), at.z, 1e-3f);
}

TEST_F(PlayerInShop, SensitivitySliders) {
  ASSERT_TRUE(h.Press("SettingsButton")) << h.error;
  h.Frames(1);
  auto* s1 = eng::E().Find("slider01")->GetComponent<eng::Slider>();
  auto* s3 = eng::E().Find("slider03")->GetComponent<eng::Slider>();
  auto* look = cam->GetComponent<FPK_CameraController>();
  MouseLook* ml = ShopVariable::ShopGlobal->shopMouse.get();
  EXPECT_FLOAT_EQ(ml->mouseSensitivity, 100.0f);
  EXPECT_FLOAT_EQ(s3->value(), 2.5f);
  EXPECT_FLOAT_EQ(s1->value(), look->v2_Sensitivity.x);

  ASSERT_TRUE(eng::UiTestDriver::DragSlider("slider03", 0.5f)) << eng::UiTestDriver::LastReason();
  const float v = s3->value();
  EXPECT_NE(v, 2.5f);
  EXPECT_FLOAT_EQ(ml->mouseSensitivity, 40.0f * v);
  ASSERT_TRUE(eng::UiTestDriver::DragSlider("slider01", 1.0f));
  EXPECT_FLOAT_EQ(look->v2_Sensitivity.x, s1->maxValue());

  ASSERT_TRUE(h.Press("CloseSettings")) << h.error;
  EXPECT_FALSE(eng::E().Find("SettingsPanel", true)->activeSelf());
}

// In every stance the eye stays inside the capsule, so a low ceiling or shelf never shows
// through; the stance keys are the player's keys, which the window's C, X and Z press.
TEST_F(PlayerInShop, TheEyeStaysInsideTheCapsuleInEveryStance) {
  auto* cc = player->GetComponent<eng::CharacterController>();
  struct Case {
    const char* key;
    const char* stance;
  };
  for (Case c : {Case{eng::keys::kCrouch, "crouching"}, Case{eng::keys::kCrawl, "crawling"},
                 Case{eng::keys::kStand, "standing"}}) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(h.Key(c.key));
    h.Wait(1.5f);
    EXPECT_EQ(h.State()["player"]["stance"], c.stance);
    const float top = player->position().y + cc->center.y + cc->height * 0.5f;
    const float feet = player->position().y + cc->center.y - cc->height * 0.5f;
    EXPECT_LT(cam->position().y, top);
    EXPECT_GT(cam->position().y, feet);
    EXPECT_NEAR(feet, 0.0f, 0.02f);  // back on the floor after the capsule shrank around its centre
  }
}

}  // namespace
