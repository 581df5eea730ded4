#pragma once
// A capsule along its object's Y axis; height is end to end and never below the diameter.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.0f;

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    return s;
  }
};

}  // namespace eng
