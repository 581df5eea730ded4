#pragma once
// The look-sensitivity settings: slider01 and slider02 set the first-person yaw and pitch
// sensitivity, slider03 the cashier view's, shown divided by 40.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

class FPK_CameraController;
class MouseLook;

class SetMouseSens : public eng::Behaviour<SetMouseSens> {
 public:
  static constexpr float kCashierSliderFactor = 40.0f;
  static inline const char* const kKeyX = "LookSensitivityX";
  static inline const char* const kKeyY = "LookSensitivityY";
  static inline const char* const kKeyCashier = "CashierSensitivity";

  eng::Ref<eng::Slider> slider01;
  eng::Ref<eng::Slider> slider02;
  eng::Ref<eng::Slider> slider03;
  eng::Ref<FPK_CameraController> cameraController;
  eng::Ref<MouseLook> mouseLook;
  bool remember = false;

  void Start() override;
  void OnSliderValueChanged01(float value);
  void OnSliderValueChanged02(float value);
  void OnSliderValueChanged03(float value);

 private:
  void ApplySaved();
};
