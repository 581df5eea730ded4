#pragma once
// An axis-aligned box in its object's space.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 size{1.0f};

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
  }
};

}  // namespace eng
