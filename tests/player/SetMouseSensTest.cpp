// The three sensitivity sliders, in a scene with the look components they set.
#include <gtest/gtest.h>

#include "FreshEngineTest.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "player/FPK_CameraController.h"
#include "player/MouseLook.h"
#include "player/SetMouseSens.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class SetMouseSensTest : public FreshEngineTest {
 protected:
  // Takes the starting sensitivities and runs one frame after loading, so the sliders already show
  // them when a test reads s1 to s3. The callback captures by value, as both arguments are Build's
  // own.
  void Build(glm::vec2 lookSens, float cashierSens) {
    eng::Engine::RegisterScene("SensTest", [=] {
      auto& e = eng::E();
      auto* l = e.CreateObject("Camera")->AddComponent<FPK_CameraController>();
      l->v2_Sensitivity = lookSens;
      auto* m = e.CreateObject("CashierCamera")->AddComponent<MouseLook>();
      m->mouseSensitivity = cashierSens;
      auto slider = [&](const char* name, float lo, float hi) {
        auto* s = e.CreateObject(name)->AddComponent<eng::Slider>();
        s->SetRange(lo, hi);
        return s;
      };
      auto* sens = e.CreateObject("Settings")->AddComponent<SetMouseSens>();
      sens->slider01 = slider("slider01", 0.05f, 1.0f);
      sens->slider02 = slider("slider02", 0.05f, 1.0f);
      // Slider03 shows the cashier sensitivity divided by 40, so this range stands for 10 to 400.
      sens->slider03 = slider("slider03", 0.25f, 10.0f);
      sens->cameraController = l;
      sens->mouseLook = m;
    });
    eng::E().LoadSceneNow("SensTest");
    eng::E().Frame(kDt);
    s1 = eng::E().Find("slider01")->GetComponent<eng::Slider>();
    s2 = eng::E().Find("slider02")->GetComponent<eng::Slider>();
    s3 = eng::E().Find("slider03")->GetComponent<eng::Slider>();
    look = eng::E().FindObjectOfType<FPK_CameraController>();
    ml = eng::E().FindObjectOfType<MouseLook>();
  }
  eng::Slider *s1 = nullptr, *s2 = nullptr, *s3 = nullptr;
  FPK_CameraController* look = nullptr;
  MouseLook* ml = nullptr;
};

// The look's x goes to slider01 and its y to slider02 unchanged; the cashier value is scaled, 100
// / 40 = 2.5.
TEST_F(SetMouseSensTest, SlidersShowTheCurrentValues) {
  Build({0.2f, 0.15f}, 100.0f);
  EXPECT_FLOAT_EQ(s1->value(), 0.2f);
  EXPECT_FLOAT_EQ(s2->value(), 0.15f);
  EXPECT_FLOAT_EQ(s3->value(), 2.5f);
}

// Each slider writes one target: x, y or the cashier value, the last one as 4 * 40 = 160. The
// final check holds slider03 at 4, so the write must not move the slider itself.
TEST_F(SetMouseSensTest, MovingASliderSetsItsSensitivity) {
  Build({0.2f, 0.15f}, 100.0f);
  s1->SetValue(0.5f);
  s2->SetValue(0.3f);
  s3->SetValue(4.0f);
  EXPECT_FLOAT_EQ(look->v2_Sensitivity.x, 0.5f);
  EXPECT_FLOAT_EQ(look->v2_Sensitivity.y, 0.3f);
  EXPECT_FLOAT_EQ(ml->mouseSensitivity, 160.0f);
  EXPECT_FLOAT_EQ(s3->value(), 4.0f);
}

// Showing a value the slider cannot hold clamps the slider only: the handlers join after the
// values are shown, so the start does not rewrite the sensitivities.
TEST_F(SetMouseSensTest, ShowingOutOfRangeValuesChangesNoSensitivity) {
  // Two values lie above their ranges and one below: 3 shows as 1, 1000 / 40 = 25 shows as 10, and
  // 0.01 is under slider02's 0.05. Written back, that 10 would turn 1000 into 400.
  Build({3.0f, 0.01f}, 1000.0f);
  EXPECT_FLOAT_EQ(s1->value(), 1.0f);
  EXPECT_FLOAT_EQ(s3->value(), 10.0f);
  EXPECT_FLOAT_EQ(look->v2_Sensitivity.x, 3.0f);
  EXPECT_FLOAT_EQ(look->v2_Sensitivity.y, 0.01f);
  EXPECT_FLOAT_EQ(ml->mouseSensitivity, 1000.0f);
}

}  // namespace
