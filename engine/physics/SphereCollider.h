#pragma once
// A sphere; a non-uniform scale takes its largest axis.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;

  ColliderShape Shape() const override {
    return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
  }
};

}  // namespace eng
