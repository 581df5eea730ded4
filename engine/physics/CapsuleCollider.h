#pragma once
// A capsule along its object's Y axis; height is end to end and never below the diameter.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.0f;

  ColliderShape Shape() const override {
    return {.kind = ColliderShape::Kind::Capsule, .center = center, .radius = radius, .height = height};
  }
};

}  // namespace eng
