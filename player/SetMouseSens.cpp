/*
 * Carries look sensitivities between the saved settings, the camera components and three sliders.
 * At start the values go from the settings to the components, then to the sliders, and only then
 * are the handlers attached. From there on a slider change goes straight to its component and,
 * with remember on, to the settings.
 */
#include "player/SetMouseSens.h"

#include <cmath>

#include "player/FPK_CameraController.h"
#include "player/MouseLook.h"
#include "shop_state/SavedSettings.h"

namespace {
// A saved value outside the slider's range is damaged: the current one stays.
void Restore(const char* key, const eng::Ref<eng::Slider>& slider, float& value, float factor) {
  if (!settings::Has(key)) return;
  // Saved values are in slider units, so the fallback is divided by factor to match.
  const float v = settings::Load<float>(key, value / factor);
  const eng::Slider* s = slider.get();
  // NaN would pass both range comparisons, hence the separate finite test. Without a slider there
  // is no range to check.
  if (!std::isfinite(v) || (s && (v < s->minValue() || v > s->maxValue()))) return;
  value = v * factor;
}
}  // namespace

void SetMouseSens::ApplySaved() {
  if (FPK_CameraController* cam = cameraController.get()) {
    Restore(kKeyX, slider01, cam->v2_Sensitivity.x, 1.0f);
    Restore(kKeyY, slider02, cam->v2_Sensitivity.y, 1.0f);
  }
  if (MouseLook* look = mouseLook.get()) Restore(kKeyCashier, slider03, look->mouseSensitivity, kCashierSliderFactor);
}

void SetMouseSens::Start() {
  // Must come before the sliders are set, or they would show the values from before the restore.
  if (remember) ApplySaved();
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
  if (remember) settings::Save(kKeyX, value);
}

void SetMouseSens::OnSliderValueChanged02(float value) {
  if (FPK_CameraController* cam = cameraController.get()) cam->v2_Sensitivity.y = value;
  if (remember) settings::Save(kKeyY, value);
}

// A slider at 2.5 gives a sensitivity of 2.5 * 40 = 100, while 2.5 is what gets saved.
void SetMouseSens::OnSliderValueChanged03(float value) {
  if (MouseLook* look = mouseLook.get()) look->mouseSensitivity = value * kCashierSliderFactor;
  if (remember) settings::Save(kKeyCashier, value);
}
