#pragma once
// The navigation module: one nav mesh over the active NavMeshSurface's area, built with Recast
// from the physics world's fixtures and rebuilt when a fixture is placed, moved or destroyed
// (once the fixtures have stood still for 0.1 s, or at the latest 0.5 s after the first change),
// and the agents, moved after the frame's tweens.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshBuilder.h"

class dtNavMeshQuery;

namespace eng {

class NavMeshAgent;
class NavMeshSurface;

class NavWorld : public Module {
 public:
  NavWorld();
  ~NavWorld() override;
  static NavWorld& Get() { return Engine::Get().Get<NavWorld>(); }

  // Builds now from the current fixtures. False when there is no surface or nothing walkable.
  bool Rebuild();
  bool HasMesh() const { return mesh_ != nullptr; }
  uint64_t meshVersion() const { return meshVersion_; }  // grows with every build
  int buildCount() const { return builds_; }

  // The point on the mesh nearest to p within the search box, if any.
  bool NearestPoint(const glm::vec3& p, glm::vec3& out) const;
  // A whole path from a to b as corner points; false when none reaches b.
  bool FindPath(const glm::vec3& a, const glm::vec3& b, std::vector<glm::vec3>& corners) const;

  void LateFrame() override;
  void OnSceneUnloaded() override;

  void SetSurface(NavMeshSurface* s);
  void ClearSurface(NavMeshSurface* s);
  void AddAgent(NavMeshAgent& a);
  void RemoveAgent(NavMeshAgent& a);
  void UpdateAgent(NavMeshAgent& a, float dt);

 private:
  void MaybeRebuild();
  void Plan(NavMeshAgent& a, const glm::vec3& from, const glm::vec3& goal);

  Ref<NavMeshSurface> surface_;
  std::vector<Ref<NavMeshAgent>> agents_;
  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  uint64_t meshVersion_ = 0;
  uint64_t seenStatic_ = 0;
  double firstChange_ = -1.0, lastChange_ = -1.0;
  bool surfaceChanged_ = false;
  int builds_ = 0;
};

}  // namespace eng
