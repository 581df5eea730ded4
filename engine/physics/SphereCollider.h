#pragma once
// A sphere; a non-uniform scale takes its largest axis.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  const float& radius = radius_;  // written through SetRadius
  void SetRadius(float r) { Change(radius_, r); }

  ColliderShape Shape() const override {
    return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius_};
  }

  SphereCollider() = default;
  SphereCollider(const SphereCollider& o) : Behaviour(o), radius_(o.radius_) {}

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
