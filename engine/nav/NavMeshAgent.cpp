#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void NavMeshAgent::OnEnable() {
  if (GameObject* g = gameObject()) PhysicsWorld::Get().SetCarrier(*g, true);
  NavWorld::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  NavWorld::Get().RemoveAgent(*this);
  // Hidden or dying objects keep the mark: their colliders go too, and should not count as
  // fixtures on the way out.
  GameObject* g = gameObject();
  if (g && !IsDestroyed() && g->activeInHierarchy()) PhysicsWorld::Get().SetCarrier(*g, false);
}

bool NavMeshAgent::SetDestination(const glm::vec3& point) {
  target.reset();
  goal_ = point;
  hasGoal_ = true;
  planned_ = false;
  GameObject* g = gameObject();
  std::vector<glm::vec3> path;
  return g && NavWorld::Get().FindPath(g->position(), point, path);
}

void NavMeshAgent::ResetPath() {
  target.reset();
  hasGoal_ = false;
  hasPath_ = false;
  planned_ = false;
  corners_.clear();
  velocity_ = glm::vec3(0.0f);
}

}  // namespace eng
