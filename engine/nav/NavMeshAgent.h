#pragma once
// Walks its object over the nav mesh towards a destination: a live target object, whose position
// is followed every frame, or a fixed point. No avoidance: agents pass through each other and
// several can stand on one spot. A goal that no path reaches (off the mesh, far away, or cut
// off) leaves the agent standing where it is. The agent reads its object's position each frame,
// so code may reparent and place it; it goes on from there.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class NavMeshAgent : public Behaviour<NavMeshAgent> {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0.0f;  // stops this far (along the path) short of the goal
  bool isStopped = false;
  bool updateRotation = true;     // face the way it walks (yaw only)
  ObjRef target;                  // followed while set and alive

  // A fixed goal; clears the target. False when no path reaches it (the agent stands).
  bool SetDestination(const glm::vec3& point);
  void SetTarget(ObjRef t) { target = t; }
  void ResetPath();
  glm::vec3 destination() const { return goal_; }

  glm::vec3 velocity() const { return velocity_; }
  // Along the path; infinity without a path.
  float remainingDistance() const { return remaining_; }
  bool hasPath() const { return hasPath_; }

  void OnEnable() override;
  void OnDisable() override;

  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& o)
      : Behaviour(o), speed(o.speed), stoppingDistance(o.stoppingDistance), isStopped(o.isStopped),
        updateRotation(o.updateRotation), target(o.target), goal_(o.goal_), hasGoal_(o.hasGoal_) {}

 private:
  friend class NavWorld;
  glm::vec3 goal_{0.0f};
  bool hasGoal_ = false;
  // Path state, kept by NavWorld.
  std::vector<glm::vec3> corners_;
  glm::vec3 plannedGoal_{0.0f};
  glm::vec3 placedAt_{0.0f};
  uint64_t plannedMesh_ = 0;
  bool planned_ = false;
  bool hasPath_ = false;
  float remaining_ = 0.0f;
  glm::vec3 velocity_{0.0f};
};

}  // namespace eng
