#pragma once
// An axis-aligned box in its object's space.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 size{1.0f};

  ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Box, .center = center, .size = size}; }
};

}  // namespace eng
