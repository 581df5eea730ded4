#pragma once
// Builds a single-tile Detour nav mesh with Recast from box-shaped fixtures inside an area.
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class dtNavMesh;

namespace eng {

struct NavBuildSettings {
  glm::vec3 areaMin{0.0f}, areaMax{0.0f};
  float agentRadius = 0.3f, agentHeight = 1.8f, agentClimb = 0.3f, agentMaxSlope = 45.0f;
  float cellSize = 0.1f, cellHeight = 0.05f;
};

// An oriented box in world space; round shapes come as their bounding boxes.
struct NavBox {
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 half{0.5f};
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
 public:
  // Null when nothing walkable is found.
  static NavMeshPtr Build(const NavBuildSettings& s, const std::vector<NavBox>& boxes);
};

}  // namespace eng
