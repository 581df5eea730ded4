#include "player/MouseLook.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EulerAngles.h"
#include "engine/input/TouchInput.h"

void MouseLook::Start() { Reseed(); }

void MouseLook::Reseed() {
  // Euler angles read back in [0, 360): an upward look of 10 degrees reads 350. Wrapped into
  // (-180, 180] it is -10 again instead of being clamped to a steep downward 80.
  const glm::vec3 e = eng::EulerFromQuat(gameObject()->localRotation);
  verticalRotation = eng::WrapAngle180(e.x);
  horizontalRotation = eng::WrapAngle180(e.y);
}

void MouseLook::Update() {
  const float dt = eng::E().time.deltaTime;
  horizontalRotation += eng::TouchInput::GetAxis("Mouse X") * mouseSensitivity * dt;
  verticalRotation = std::clamp(verticalRotation - eng::TouchInput::GetAxis("Mouse Y") * mouseSensitivity * dt,
                                -clampAngle, clampAngle);
  // The same (local) rotation it read at start, so a parented camera keeps its frame.
  gameObject()->SetLocalRotation(eng::QuatFromEuler(glm::vec3(verticalRotation, horizontalRotation, 0.0f)));
}
