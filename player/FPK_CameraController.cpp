#include "player/FPK_CameraController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/math/SmoothDamp.h"

void FPK_CameraController::Awake() {
  t_This = gameObject();
  q_This = gameObject()->localRotation;
  if (b_RotatesPlayer)
    if (eng::GameObject* p = t_Player.get()) q_Player = p->localRotation;
}

void FPK_CameraController::Update() {
  // Look input is a turn per frame already: no frame-time factor.
  v2_MouseInputs.x += eng::TouchInput::GetAxis("Mouse X") * v2_Sensitivity.x;
  // Clamped before smoothing, so a look pushed past the limit turns back at once.
  v2_MouseInputs.y = std::clamp(v2_MouseInputs.y - eng::TouchInput::GetAxis("Mouse Y") * v2_Sensitivity.y, f_MinY, f_MaxY);

  const float dt = eng::E().time.deltaTime;
  v2_SmoothedInputs.x = eng::SmoothDamp(v2_SmoothedInputs.x, v2_MouseInputs.x, v2_RefInputs.x, v2_Smooth.x, dt);
  v2_SmoothedInputs.y = eng::SmoothDamp(v2_SmoothedInputs.y, v2_MouseInputs.y, v2_RefInputs.y, v2_Smooth.y, dt);

  const glm::quat yaw = glm::angleAxis(glm::radians(v2_SmoothedInputs.x), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat pitch = glm::angleAxis(glm::radians(v2_SmoothedInputs.y), glm::vec3(1.0f, 0.0f, 0.0f));
  eng::GameObject* cam = t_This.get();
  if (!cam) return;
  eng::GameObject* player = t_Player.get();
  if (b_RotatesPlayer && player) {
    player->SetLocalRotation(q_Player * yaw);
    cam->SetLocalRotation(q_This * pitch);
  } else {
    cam->SetLocalRotation(q_This * yaw * pitch);
  }
}
