#pragma once
// Poses a pair of first-person hands from their animator every frame: the rest position plus a
// sway whose phase is the walk layer's normalised time and whose size is that layer's weight.
// Read every frame rather than from a state's pose, because a paused animator (speed 0 while
// standing) poses nothing and would leave the hands stuck mid-swing.
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace content {

class HandsPose : public eng::Behaviour<HandsPose> {
 public:
  eng::Ref<eng::Animator> animator;
  int layer = 1;
  glm::vec3 sway{0.02f, 0.015f, 0.0f};  // sideways and up-down reach of one swing

  void Awake() override;
  void Update() override;

 private:
  glm::vec3 rest_{0.0f};
};

}  // namespace content
