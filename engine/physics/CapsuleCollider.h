#pragma once
// A capsule along its object's Y axis; height is end to end and never below the diameter.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  const float& radius = radius_;  // written through the setters
  const float& height = height_;
  void SetRadius(float r) { Change(radius_, r); }
  void SetHeight(float h) { Change(height_, h); }

  ColliderShape Shape() const override {
    return {.kind = ColliderShape::Kind::Capsule, .center = center, .radius = radius_, .height = height_};
  }

  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& o) : Behaviour(o), radius_(o.radius_), height_(o.height_) {}

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace eng
