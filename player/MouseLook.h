#pragma once
// The cashier view's look: yaw and pitch from the look axes scaled by frame time, pitch held
// within clampAngle either side, no smoothing.
#include "engine/core/Component.h"

class MouseLook : public eng::Behaviour<MouseLook> {
 public:
  float mouseSensitivity = 100.0f;
  float clampAngle = 80.0f;
  float verticalRotation = 0.0f;
  float horizontalRotation = 0.0f;

  // Takes yaw and pitch from the camera's rotation, so a turn made by a tween is kept.
  void Reseed();
  void Start() override;
  void Update() override;
};
