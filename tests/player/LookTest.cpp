// The first-person look and the cashier look, on scripted look axes at 1/60 s.
#include <cmath>

#include <gtest/gtest.h>

#include "FreshEngineTest.h"
#include "engine/core/Engine.h"
#include "engine/core/EulerAngles.h"
#include "engine/input/TouchInput.h"
#include "player/FPK_CameraController.h"
#include "player/MouseLook.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class LookTest : public FreshEngineTest {
 protected:
  // A body with a camera at eye height carrying the look, built as a scene so the fields are
  // set before the component wakes.
  void BuildBody(bool rotatesPlayer, glm::vec2 smooth = {0.05f, 0.05f}) {
    eng::Engine::RegisterScene("LookTest", [=] {
      eng::GameObject* b = eng::E().CreateObject("Body");
      eng::GameObject* c = eng::E().CreateObject("Camera", b);
      c->SetLocalPosition({0.0f, 0.7f, 0.0f});
      auto* l = c->AddComponent<FPK_CameraController>();
      l->b_RotatesPlayer = rotatesPlayer;
      l->t_Player = b;
      l->v2_Sensitivity = {1.0f, 1.0f};
      l->v2_Smooth = smooth;
      l->f_MinY = -80.0f;
      l->f_MaxY = 80.0f;
    });
    eng::E().LoadSceneNow("LookTest");
    body = eng::E().Find("Body");
    cam = eng::E().Find("Camera");
    look = cam->GetComponent<FPK_CameraController>();
  }
  void Look(float x, float y, int frames) {
    for (int i = 0; i < frames; ++i) {
      eng::TouchInput::Get().AddAxisDelta("Mouse X", x);
      eng::TouchInput::Get().AddAxisDelta("Mouse Y", y);
      eng::E().Frame(kDt);
    }
  }
  eng::GameObject* body = nullptr;
  eng::GameObject* cam = nullptr;
  FPK_CameraController* look = nullptr;
};

TEST_F(LookTest, PitchPushedPastTheLimitTurnsBackAtOnce) {
  BuildBody(true);
  Look(0.0f, -10.0f, 120);  // 1200 degrees of downward input against a limit of 80
  EXPECT_EQ(look->v2_MouseInputs.y, 80.0f);
  EXPECT_NEAR(look->v2_SmoothedInputs.y, 80.0f, 0.01f);
  const float before = look->v2_SmoothedInputs.y;
  Look(0.0f, 1.0f, 1);
  EXPECT_EQ(look->v2_MouseInputs.y, 79.0f);
  EXPECT_LT(look->v2_SmoothedInputs.y, before);
  Look(0.0f, 10.0f, 120);
  EXPECT_EQ(look->v2_MouseInputs.y, -80.0f);
  // The smoothed pitch never leaves the limits either.
  EXPECT_GE(look->v2_SmoothedInputs.y, -80.0f);
}

TEST_F(LookTest, YawGrowsWithoutBoundAndTurnsTheBody) {
  BuildBody(true);
  Look(10.0f, 0.0f, 90);
  EXPECT_FLOAT_EQ(look->v2_MouseInputs.x, 900.0f);
  Look(0.0f, 0.0f, 60);
  EXPECT_GT(look->v2_SmoothedInputs.x, 720.0f);
  EXPECT_NEAR(look->v2_SmoothedInputs.x, 900.0f, 0.01f);
  // 900 degrees is a half turn: the body faces back, the camera keeps no yaw of its own.
  EXPECT_NEAR(body->forward().z, -1.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(cam->localRotation, glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
}

// Mouse right turns right, mouse up looks up; with b_RotatesPlayer the yaw is the body's (so the
// walk follows the view) and the camera only pitches.
TEST_F(LookTest, DirectionsAndWhoTurns) {
  struct Case {
    bool rotatesPlayer;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.rotatesPlayer ? "rotates the player" : "camera takes both");
    BuildBody(c.rotatesPlayer);
    Look(3.0f, 2.0f, 10);  // 30 degrees right, 20 degrees up
    Look(0.0f, 0.0f, 60);
    glm::vec3 f = cam->forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 30.0f, 0.05f);
    EXPECT_NEAR(glm::degrees(std::asin(f.y)), 20.0f, 0.05f);
    if (c.rotatesPlayer) {
      EXPECT_NEAR(glm::degrees(std::atan2(body->forward().x, body->forward().z)), 30.0f, 0.05f);
      EXPECT_NEAR(body->forward().y, 0.0f, 1e-5f);
    } else {
      EXPECT_EQ(body->localRotation, glm::quat(1, 0, 0, 0));
    }
  }
}

// Zero smoothing and a paused game (frame time 0): the look stays finite and does not move.
TEST_F(LookTest, ZeroSmoothingAndPausedFramesStayFinite) {
  BuildBody(true, {0.0f, 0.0f});
  Look(2.0f, 1.0f, 5);
  EXPECT_NEAR(look->v2_SmoothedInputs.x, 10.0f, 0.01f);
  const glm::quat before = cam->localRotation;
  eng::E().time.timeScale = 0.0f;
  Look(0.0f, 0.0f, 5);
  EXPECT_TRUE(std::isfinite(look->v2_SmoothedInputs.x) && std::isfinite(look->v2_SmoothedInputs.y));
  EXPECT_TRUE(std::isfinite(look->v2_RefInputs.x) && std::isfinite(look->v2_RefInputs.y));
  EXPECT_EQ(cam->localRotation, before);
}

// Switched off (a fill or a drop in progress) the view holds; switched on it goes on from there.
TEST_F(LookTest, SwitchedOffTheViewHolds) {
  BuildBody(true);
  Look(2.0f, 1.0f, 10);
  Look(0.0f, 0.0f, 30);
  look->SetEnabled(false);
  const glm::quat bodyAt = body->rotation(), camAt = cam->localRotation;
  Look(5.0f, 5.0f, 30);
  EXPECT_EQ(body->rotation(), bodyAt);
  EXPECT_EQ(cam->localRotation, camAt);
  look->SetEnabled(true);
  Look(0.0f, 0.0f, 1);
  EXPECT_NEAR(std::abs(glm::dot(body->rotation(), bodyAt)), 1.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(cam->localRotation, camAt)), 1.0f, 1e-5f);
}

// ---------------------------------------------------------------- the cashier look

class MouseLookTest : public LookTest {
 protected:
  MouseLook* Build(glm::vec3 startEuler, glm::quat parentRotation = {1, 0, 0, 0}) {
    eng::Engine::RegisterScene("MouseLookTest", [=] {
      eng::GameObject* rig = eng::E().CreateObject("Rig");
      rig->SetLocalRotation(parentRotation);
      eng::GameObject* c = eng::E().CreateObject("CashierCamera", rig);
      c->SetLocalRotation(eng::QuatFromEuler(startEuler));
      c->AddComponent<MouseLook>();
    });
    eng::E().LoadSceneNow("MouseLookTest");
    cam = eng::E().Find("CashierCamera");
    return cam->GetComponent<MouseLook>();
  }
};

TEST_F(MouseLookTest, StartAnglesAreWrappedBeforeTheClamp) {
  struct Case {
    glm::vec3 start;
    float pitch, yaw;
  };
  const Case cases[] = {
      {{350.0f, 0.0f, 0.0f}, -10.0f, 0.0f},   // looking 10 degrees up stays so
      {{30.0f, 90.0f, 0.0f}, 30.0f, 90.0f},
      {{85.0f, 0.0f, 0.0f}, 80.0f, 0.0f},     // steeper than the limit: clamped in the first frame
      {{275.0f, 0.0f, 0.0f}, -80.0f, 0.0f},   // 85 up
      {{10.0f, 270.0f, 0.0f}, 10.0f, -90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start.x << ", " << c.start.y);
    MouseLook* ml = Build(c.start);
    Look(0.0f, 0.0f, 1);
    EXPECT_NEAR(ml->verticalRotation, c.pitch, 1e-3f);
    EXPECT_NEAR(ml->horizontalRotation, c.yaw, 1e-3f);
  }
}

// With no input the view stays as it was, also under a turned parent: it writes the local
// rotation it read.
TEST_F(MouseLookTest, StillViewStaysUnderATurnedParent) {
  const glm::quat parent = eng::QuatFromEuler({0.0f, 135.0f, 0.0f});
  Build({350.0f, 20.0f, 0.0f}, parent);
  const glm::quat world = cam->rotation();
  Look(0.0f, 0.0f, 30);
  EXPECT_NEAR(std::abs(glm::dot(cam->rotation(), world)), 1.0f, 1e-5f);
}

TEST_F(MouseLookTest, TurnsBySensitivityTimesFrameTime) {
  MouseLook* ml = Build({0.0f, 0.0f, 0.0f});
  Look(0.0f, 0.0f, 1);
  Look(1.0f, 0.5f, 60);  // one second
  EXPECT_NEAR(ml->horizontalRotation, 100.0f, 0.01f);
  EXPECT_NEAR(ml->verticalRotation, -50.0f, 0.01f);
  Look(0.0f, 1.0f, 60);
  EXPECT_EQ(ml->verticalRotation, -80.0f);
  glm::vec3 f = cam->forward();
  EXPECT_NEAR(glm::degrees(std::asin(f.y)), 80.0f, 0.01f);  // pitch -80 looks up
}

}  // namespace
