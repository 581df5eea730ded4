#pragma once
// The placement grid on the shop floor: square cells of gridSize from the minimum corner of the
// floor's world bounds, computed once on the first frame. A ghost snaps to the centre of the cell
// under the aimed point, keeping the point's height.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace eng {
class MeshRenderer;
}  // namespace eng

class GridOnGround : public eng::Behaviour<GridOnGround> {
 public:
  eng::Ref<eng::MeshRenderer> groundRenderer;
  float gridSize = 1.0f;
  glm::vec3 groundMin{0.0f};
  int gridWidth = 0;   // whole cells along x; placement does not use them
  int gridHeight = 0;  // along z

  void CalculateGrid();
  // The centre of the cell under the point, at its height. A cell size of 0 or less counts as 1
  // (logged); a point that is not finite comes back as it is.
  glm::vec3 Snap(const glm::vec3& point) const;
  bool Calculated() const { return calculated_; }

  void Start() override;

 private:
  float Cell() const;
  bool calculated_ = false;
  mutable bool warned_ = false;
};
