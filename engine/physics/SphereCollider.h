#pragma once
// A sphere; a non-uniform scale takes its largest axis.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
  }
};

}  // namespace eng
