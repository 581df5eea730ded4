#include "stock/GridOnGround.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"

void GridOnGround::Start() { CalculateGrid(); }

void GridOnGround::CalculateGrid() {
  calculated_ = true;
  const eng::MeshRenderer* r = groundRenderer.get();
  if (!r) {
    eng::Log::Error("GridOnGround: no floor renderer; the grid starts at the world origin");
    return;
  }
  // The world bounds of the renderer's box: its eight corners through the object's transform.
  const eng::GameObject* g = r->gameObject();
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner = r->offset + r->size * glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                                             i & 4 ? 0.5f : -0.5f);
    const glm::vec3 w = g->TransformPoint(corner);
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  groundMin = lo;
  const float cell = Cell();
  gridWidth = int(std::floor((hi.x - lo.x) / cell));
  gridHeight = int(std::floor((hi.z - lo.z) / cell));
}

float GridOnGround::Cell() const { return gridSize > 0.0f && std::isfinite(gridSize) ? gridSize : 1.0f; }

glm::vec3 GridOnGround::Snap(const glm::vec3& point) const {
  if ((!(gridSize > 0.0f) || !std::isfinite(gridSize)) && !warned_) {
    warned_ = true;  // once, not every frame the ghost follows the aim
    eng::Log::Error("GridOnGround: a cell size of " + std::to_string(gridSize) + " is no size; cells of 1 are used");
  }
  const float cell = Cell();
  const float fx = std::floor((point.x - groundMin.x) / cell);
  const float fz = std::floor((point.z - groundMin.z) / cell);
  // Far beyond any floor (or not a number): the point itself, never an out-of-range cell index.
  if (!std::isfinite(point.y) || !(std::fabs(fx) < 1e7f) || !(std::fabs(fz) < 1e7f)) return point;
  return {groundMin.x + fx * cell + cell * 0.5f, point.y, groundMin.z + fz * cell + cell * 0.5f};
}
