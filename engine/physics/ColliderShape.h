#pragma once
// What a collider's shape is, in its object's space before scale: the physics world builds and
// rebuilds its Bullet shape from this and notices changes by comparing it.
#include <glm/glm.hpp>

namespace eng {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // box: full edge lengths
  float radius = 0.5f;   // sphere, capsule
  float height = 2.0f;   // capsule: end to end, along the object's Y axis
  bool operator==(const ColliderShape&) const = default;
};

}  // namespace eng
