/*
 * Keeps one nav mesh with its query for the current surface and walks the agents over it. Each
 * LateFrame first settles whether to rebuild, then takes every agent from target to goal, from
 * goal to path, and from path to a step. Agents remember the meshVersion_ they planned on, so
 * raising it whenever the mesh is replaced or dropped makes them plan again. The query points into
 * the mesh and is therefore released before it everywhere.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/EulerAngles.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
void FreeQuery(dtNavMeshQuery* q) { dtFreeNavMeshQuery(q); }
constexpr float kSearch[3] = {1.0f, 1.0f, 1.0f};  // half box searched for the nearest poly
// A route through more polygons comes back cut short, and FindPath then reports no path.
constexpr int kMaxPolys = 512;
constexpr float kNoPath = std::numeric_limits<float>::infinity();

// Zero without corners, which for an agent with a path means it has arrived.
float PathLength(glm::vec3 from, const std::vector<glm::vec3>& corners) {
  float d = 0.0f;
  for (const glm::vec3& c : corners) {
    d += glm::distance(from, c);
    from = c;
  }
  return d;
}
}  // namespace

NavWorld::NavWorld() : query_(nullptr, FreeQuery) {}
// Members go in reverse order of declaration, so query_ is freed before mesh_.
NavWorld::~NavWorld() = default;

void NavWorld::SetSurface(NavMeshSurface* s) {
  surface_ = Ref<NavMeshSurface>(s);
  // Only marks the change; the build waits for the next LateFrame, so settings made until then
  // still count.
  surfaceChanged_ = true;
}

void NavWorld::ClearSurface(NavMeshSurface* s) {
  // A surface disabled after another took over must not drop the other's mesh.
  if (surface_.get() != s) return;
  surface_.reset();
  query_.reset();
  mesh_.reset();
  ++meshVersion_;
}

void NavWorld::AddAgent(NavMeshAgent& a) {
  Ref<NavMeshAgent> r(&a);
  // A second entry would move the agent twice a frame.
  if (std::find(agents_.begin(), agents_.end(), r) == agents_.end()) agents_.push_back(r);
  a.planned_ = false;
}

void NavWorld::RemoveAgent(NavMeshAgent& a) {
  std::erase(agents_, Ref<NavMeshAgent>(&a));
  a.velocity_ = glm::vec3(0.0f);
}

bool NavWorld::Rebuild() {
  PhysicsWorld& physics = PhysicsWorld::Get();
  // Taken before building, so the changes this build covers do not trigger another one.
  seenStatic_ = physics.staticVersion();
  firstChange_ = lastChange_ = -1.0;
  surfaceChanged_ = false;
  ++meshVersion_;
  query_.reset();
  mesh_.reset();
  NavMeshSurface* s = surface_.get();
  if (!s || !s->gameObject()) return false;
  glm::vec3 mid = s->gameObject()->position() + s->center;
  // A negative size counts like a positive one.
  glm::vec3 half = glm::abs(s->size) * 0.5f;
  NavBuildSettings st;
  st.areaMin = mid - half;
  st.areaMax = mid + half;
  st.agentRadius = s->agentRadius;
  st.agentHeight = s->agentHeight;
  st.agentClimb = s->agentClimb;
  st.agentMaxSlope = s->agentMaxSlope;
  // The lower bounds prevent division by zero and bound the grid: 30 units at 0.02 are 1500 cells
  // a side.
  st.cellSize = std::max(0.02f, s->cellSize);
  st.cellHeight = std::max(0.01f, s->cellHeight);

  std::vector<NavBox> boxes;
  for (const auto& sc : physics.StaticColliders()) {
    if (!((s->layerMask >> (sc.layer & 31)) & 1u)) continue;
    NavBox b;
    b.rotation = sc.rotation;
    b.center = sc.position + sc.rotation * sc.shape.center;
    switch (sc.shape.kind) {
      case ColliderShape::Kind::Box: b.half = sc.shape.size * 0.5f; break;
      case ColliderShape::Kind::Sphere: b.half = glm::vec3(sc.shape.radius); break;
      case ColliderShape::Kind::Capsule:
        // A capsule lower than its diameter counts as a sphere: radius 0.5 and height 0.6 give a
        // half height of 0.5.
        b.half = glm::vec3(sc.shape.radius, std::max(sc.shape.height * 0.5f, sc.shape.radius), sc.shape.radius);
        break;
    }
    glm::mat3 m = glm::mat3_cast(b.rotation);
    glm::vec3 ext(0.0f);
    // Half extents along the world axes: halves of (2, 1, 1) turned 90 degrees about Y give (1, 1,
    // 2).
    for (int i = 0; i < 3; ++i) ext += glm::abs(m[i]) * b.half[i];
    glm::vec3 lo = b.center - ext, hi = b.center + ext;
    if (glm::any(glm::lessThan(hi, st.areaMin)) || glm::any(glm::greaterThan(lo, st.areaMax))) continue;
    boxes.push_back(b);
  }
  mesh_ = NavMeshBuilder::Build(st, boxes);
  // Counts failed builds too; otherwise MaybeRebuild would retry an empty area every frame.
  ++builds_;
  if (!mesh_) return false;
  query_.reset(dtAllocNavMeshQuery());
  // The 2048 nodes limit how widely a path search can spread; when they run out, the path is
  // partial and gets refused.
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 2048))) {
    query_.reset();
    mesh_.reset();
    return false;
  }
  return true;
}

void NavWorld::MaybeRebuild() {
  if (!surface_.get()) return;
  uint64_t v = PhysicsWorld::Get().staticVersion();
  double now = Engine::Get().time.realtime;  // a paused game still gets its rebuild
  if (v != seenStatic_) {
    seenStatic_ = v;
    // firstChange_ stays put while lastChange_ moves on. One change at 10.0 s builds at 10.1;
    // changes in every frame from 10.0 on build at 10.5.
    if (firstChange_ < 0.0) firstChange_ = now;
    lastChange_ = now;
  }
  if (surfaceChanged_ || builds_ == 0) {
    Rebuild();
    return;
  }
  // Let a run of changes (a tween, a placement) settle before paying for a build.
  if (firstChange_ >= 0.0 && (now - lastChange_ >= 0.1 - 1e-6 || now - firstChange_ >= 0.5 - 1e-6)) Rebuild();
}

bool NavWorld::NearestPoint(const glm::vec3& p, glm::vec3& out) const {
  if (!query_) return false;
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float pt[3];
  // Detour reports success even when the box holds no polygon, so ref needs its own check.
  if (dtStatusFailed(query_->findNearestPoly(&p.x, kSearch, &filter, &ref, pt)) || !ref) return false;
  out = {pt[0], pt[1], pt[2]};
  return true;
}

bool NavWorld::FindPath(const glm::vec3& a, const glm::vec3& b, std::vector<glm::vec3>& corners) const {
  corners.clear();
  if (!query_) return false;
  dtQueryFilter filter;
  dtPolyRef sref = 0, eref = 0;
  float spt[3], ept[3];
  if (dtStatusFailed(query_->findNearestPoly(&a.x, kSearch, &filter, &sref, spt)) || !sref) return false;
  if (dtStatusFailed(query_->findNearestPoly(&b.x, kSearch, &filter, &eref, ept)) || !eref) return false;
  dtPolyRef polys[kMaxPolys];
  int n = 0;
  dtStatus st = query_->findPath(sref, eref, spt, ept, &filter, polys, &n, kMaxPolys);
  // A partial path is no path: the agent stands rather than walking to somewhere else.
  if (dtStatusFailed(st) || n == 0 || polys[n - 1] != eref) return false;
  float straight[kMaxPolys * 3];
  int ns = 0;
  if (dtStatusFailed(query_->findStraightPath(spt, ept, polys, n, straight, nullptr, nullptr, &ns, kMaxPolys)) || ns == 0)
    return false;
  // The first corner is the start snapped to the mesh, so an agent slightly off it walks there
  // first.
  for (int i = 0; i < ns; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  return true;
}

void NavWorld::Plan(NavMeshAgent& a, const glm::vec3& from, const glm::vec3& goal) {
  // Set even when no path is found, so an unreachable goal is not searched again until something
  // changes.
  a.planned_ = true;
  a.plannedMesh_ = meshVersion_;
  a.plannedGoal_ = goal;
  a.placedAt_ = from;
  a.hasPath_ = FindPath(from, goal, a.corners_);
  a.remaining_ = a.hasPath_ ? PathLength(from, a.corners_) : kNoPath;
}

void NavWorld::UpdateAgent(NavMeshAgent& a, float dt) {
  // Cleared first, so every early return leaves an agent at rest.
  a.velocity_ = glm::vec3(0.0f);
  GameObject* g = a.gameObject();
  if (!g || g->IsDestroyed() || !a.isActiveAndEnabled()) return;
  const glm::vec3 pos = g->position();
  if (GameObject* t = a.target.get()) {
    // The goal keeps the target's last position, so the agent still walks there once the target is
    // gone.
    a.goal_ = t->position();
    a.hasGoal_ = true;
  }
  if (!a.hasGoal_ || !query_) {
    a.hasPath_ = false;
    a.remaining_ = kNoPath;
    return;
  }
  // A target drifting by up to 0.05 costs no new search. The last test notices that other code has
  // moved the agent since its own last step.
  bool replan = !a.planned_ || a.plannedMesh_ != meshVersion_ || glm::distance(a.goal_, a.plannedGoal_) > 0.05f ||
                glm::distance(pos, a.placedAt_) > 1e-3f;
  if (replan) Plan(a, pos, a.goal_);
  if (!a.hasPath_) return;
  a.remaining_ = PathLength(pos, a.corners_);
  // A stopped agent keeps its path and an up-to-date remaining distance.
  if (a.isStopped) return;

  // Speed 3.5 over 0.02 s allows 0.07, but with 1.0 left and a stopping distance of 0.95 the step
  // is 0.05.
  float step = std::min(std::max(0.0f, a.speed) * dt, std::max(0.0f, a.remaining_ - a.stoppingDistance));
  glm::vec3 p = pos;
  while (step > 0.0f && !a.corners_.empty()) {
    glm::vec3 c = a.corners_.front();
    float d = glm::distance(p, c);
    // What is left of the step carries over the corner: of 0.07, a corner 0.03 away leaves 0.04. A
    // corner at distance zero lands here too, so the division below never sees d = 0.
    if (d <= step) {
      p = c;
      step -= d;
      a.corners_.erase(a.corners_.begin());
    } else {
      p += (c - p) * (step / d);
      step = 0.0f;
    }
  }
  if (p == pos) return;
  // Height is left out, so climbing does not tilt the agent. Walking along +z gives yaw 0, along
  // +x 90 degrees.
  glm::vec3 flat(p.x - pos.x, 0.0f, p.z - pos.z);
  if (a.updateRotation && glm::length(flat) > 1e-5f)
    g->SetRotation(QuatFromEuler({0.0f, glm::degrees(std::atan2(flat.x, flat.z)), 0.0f}));
  g->SetPosition(p);
  // Read back rather than taken from p, so rounding in the transform does not pass for an outside
  // move.
  a.placedAt_ = g->position();
  a.velocity_ = dt > 0.0f ? (p - pos) / dt : glm::vec3(0.0f);
  a.remaining_ = PathLength(p, a.corners_);
}

void NavWorld::LateFrame() {
  // Before the agents, so they plan on the new mesh in the same frame.
  MaybeRebuild();
  float dt = Engine::Get().time.deltaTime;
  // A copy, so the loop stays valid should moving one agent add or remove others.
  std::vector<Ref<NavMeshAgent>> list = agents_;
  for (const auto& r : list)
    if (NavMeshAgent* a = r.get()) UpdateAgent(*a, dt);
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r.get(); });
}

void NavWorld::OnSceneUnloaded() {
  agents_.clear();
  surface_.reset();
  query_.reset();
  mesh_.reset();
  ++meshVersion_;
  // Makes the next scene's surface build at once; meshVersion_ keeps counting, so old plans cannot
  // match a new mesh.
  builds_ = 0;
}

}  // namespace eng
