#pragma once
// An axis-aligned box in its object's space.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  const glm::vec3& size = size_;  // written through SetSize, like every collider setting
  void SetSize(const glm::vec3& s) { Change(size_, s); }

  ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Box, .center = center, .size = size_}; }

  BoxCollider() = default;
  BoxCollider(const BoxCollider& o) : Behaviour(o), size_(o.size_) {}

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace eng
