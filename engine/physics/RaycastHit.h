#pragma once
// The nearest hit of a ray cast. The collider is a handle: a hit kept across frames reads as no
// collider once its target is gone.
#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace eng {

class Collider;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;
  int layer = 0;  // the layer of the collider's own object

  GameObject* gameObject() const;
};

}  // namespace eng
