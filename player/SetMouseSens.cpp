#include "player/SetMouseSens.h"

#include "player/FPK_CameraController.h"
#include "player/MouseLook.h"

void SetMouseSens::Start() {
  // Show the current values first, so setting them does not reach our own handlers.
  if (FPK_CameraController* cam = cameraController.get()) {
    if (eng::Slider* s = slider01.get()) s->SetValue(cam->v2_Sensitivity.x);
    if (eng::Slider* s = slider02.get()) s->SetValue(cam->v2_Sensitivity.y);
  }
  if (MouseLook* look = mouseLook.get())
    if (eng::Slider* s = slider03.get()) s->SetValue(look->mouseSensitivity / kCashierSliderFactor);

  if (eng::Slider* s = slider01.get()) s->onValueChanged.AddListener([this](float v) { OnSliderValueChanged01(v); }, this);
  if (eng::Slider* s = slider02.get()) s->onValueChanged.AddListener([this](float v) { OnSliderValueChanged02(v); }, this);
  if (eng::Slider* s = slider03.get()) s->onValueChanged.AddListener([this](float v) { OnSliderValueChanged03(v); }, this);
}

void SetMouseSens::OnSliderValueChanged01(float value) {
  if (FPK_CameraController* cam = cameraController.get()) cam->v2_Sensitivity.x = value;
}

void SetMouseSens::OnSliderValueChanged02(float value) {
  if (FPK_CameraController* cam = cameraController.get()) cam->v2_Sensitivity.y = value;
}

void SetMouseSens::OnSliderValueChanged03(float value) {
  if (MouseLook* look = mouseLook.get()) look->mouseSensitivity = value * kCashierSliderFactor;
}
