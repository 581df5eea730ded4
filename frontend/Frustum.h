#pragma once
// The six planes of a view-projection (perspective or orthographic), for dropping what lies
// wholly outside the view before it is drawn.
#include <array>

#include <glm/glm.hpp>

namespace fe {

class Frustum {
 public:
  Frustum() = default;  // keeps everything
  explicit Frustum(const glm::mat4& viewProj);
  // False only when the sphere is certainly outside (it may still be outside when true).
  bool Touches(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz inward normal, w offset; all zero keeps everything
};

}  // namespace fe
