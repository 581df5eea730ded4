#pragma once
// The walkable area of a scene: an axis-aligned box around its object's position. The nav mesh is
// built from the fixture colliders (static, non-trigger, on a layer in layerMask) inside it, for
// agents of the given size. Settings apply at the next build.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class NavMeshSurface : public Behaviour<NavMeshSurface> {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{30.0f, 6.0f, 30.0f};
  uint32_t layerMask = 0xFFFFFFFFu;
  float agentRadius = 0.3f;
  float agentHeight = 1.8f;
  float agentClimb = 0.3f;
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.1f;
  float cellHeight = 0.05f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
