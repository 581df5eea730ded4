#include "frontend/Frustum.h"

namespace fe {

Frustum::Frustum(const glm::mat4& m) {
  // A clip-space point is inside when -w <= x, y, z <= w; each bound is a plane in world space.
  const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                            {m[0][1], m[1][1], m[2][1], m[3][1]},
                            {m[0][2], m[1][2], m[2][2], m[3][2]},
                            {m[0][3], m[1][3], m[2][3], m[3][3]}};
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<size_t>(2 * axis)] = row[3] + row[axis];
    planes_[static_cast<size_t>(2 * axis + 1)] = row[3] - row[axis];
  }
  for (glm::vec4& p : planes_) {
    const float len = glm::length(glm::vec3(p));
    if (len > 0.0f) p /= len;
  }
}

bool Frustum::Touches(const glm::vec3& c, float r) const {
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

}  // namespace fe
