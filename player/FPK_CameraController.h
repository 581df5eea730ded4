#pragma once
// The first-person look: yaw and pitch from the look axes, each smoothed by a critically damped
// spring. With b_RotatesPlayer the yaw turns the player body (so walking follows the view) and
// the pitch turns the camera; without it the camera takes both.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class FPK_CameraController : public eng::Behaviour<FPK_CameraController> {
 public:
  bool b_RotatesPlayer = true;
  eng::ObjRef t_Player;
  glm::vec2 v2_Sensitivity{1.0f, 1.0f};  // degrees per unit of "Mouse X" (x) and "Mouse Y" (y)
  glm::vec2 v2_Smooth{0.05f, 0.05f};     // seconds
  float f_MinY = -80.0f;
  float f_MaxY = 80.0f;

  glm::vec2 v2_MouseInputs{0.0f};     // yaw unbounded, pitch clamped
  glm::vec2 v2_SmoothedInputs{0.0f};
  glm::vec2 v2_RefInputs{0.0f};
  glm::quat q_This{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat q_Player{1.0f, 0.0f, 0.0f, 0.0f};
  eng::ObjRef t_This;

  void Awake() override;
  void Update() override;
};
