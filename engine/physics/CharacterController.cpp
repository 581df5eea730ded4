#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
constexpr float kSkin = 0.01f;       // gap kept to what the capsule touches
constexpr float kProbe = 0.05f;      // how far below the feet the ground is looked for
constexpr float kGrazing = -1e-3f;   // surfaces met at a grazing angle do not block
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

ColliderShape CharacterController::Shape() const {
  return {.kind = ColliderShape::Kind::Capsule, .center = center, .radius = radius, .height = height};
}

glm::vec3 CharacterController::Slide(glm::vec3 pos, glm::vec3 motion, bool horizontal, unsigned& flags) {
  PhysicsWorld& w = PhysicsWorld::Get();
  float cosSlope = std::cos(glm::radians(slopeLimit));
  const glm::vec3 original = motion;
  for (int i = 0; i < 4; ++i) {
    float len = glm::length(motion);
    if (len < 1e-6f) break;
    glm::vec3 dir = motion / len;
    PhysicsWorld::SweepHit h = w.Sweep(*this, pos, motion);
    if (!h.hit || glm::dot(h.normal, dir) >= kGrazing) {
      pos += motion;
      break;
    }
    float travel = std::max(0.0f, h.distance - kSkin);
    pos += dir * travel;
    glm::vec3 n = h.normal;
    if (n.y <= -0.7f) flags |= kCollidedAbove;
    else if (n.y >= cosSlope) flags |= horizontal ? 0u : unsigned(kCollidedBelow);
    else flags |= kCollidedSides;
    if (horizontal && n.y < cosSlope) {
      // Too steep to walk: a wall, which never lifts the capsule.
      n.y = 0.0f;
      if (glm::length(n) < 1e-6f) break;
      n = glm::normalize(n);
    }
    motion -= dir * travel;
    motion -= n * glm::dot(motion, n);
    if (glm::dot(motion, original) <= 0.0f) break;
  }
  return pos;
}

glm::vec3 CharacterController::Walk(glm::vec3 pos, const glm::vec3& motion, bool stepUp, unsigned& flags,
                                    glm::vec3& ground) {
  PhysicsWorld& w = PhysicsWorld::Get();
  const float feet = pos.y + center.y - height * 0.5f;  // before any step
  float cosSlope = std::cos(glm::radians(slopeLimit));
  glm::vec3 horizontal(motion.x, 0.0f, motion.z);
  float lifted = 0.0f;
  if (stepUp && stepOffset > 0.0f) {
    PhysicsWorld::SweepHit h = w.Sweep(*this, pos, kUp * stepOffset);
    lifted = h.hit ? std::max(0.0f, h.distance - kSkin) : stepOffset;
    pos.y += lifted;
  }
  pos = Slide(pos, horizontal, true, flags);
  if (motion.y > 0.0f) pos = Slide(pos, kUp * motion.y, false, flags);
  float down = lifted + std::max(0.0f, -motion.y);
  PhysicsWorld::SweepHit h = w.Sweep(*this, pos, -kUp * (down + kProbe));
  ground = glm::vec3(0.0f);
  if (h.hit && h.distance - kSkin <= down + kSkin) {
    pos.y -= std::clamp(h.distance - kSkin, 0.0f, down);
    ground = h.normal;
    if (ground.y < cosSlope) {
      // Resting on an edge tilts the contact normal; the surface just past the edge decides.
      glm::vec3 side = h.point - pos;
      side.y = 0.0f;
      if (glm::length(side) > 1e-5f && h.point.y - feet <= stepOffset + kSkin) {
        RaycastHit below;
        glm::vec3 from = h.point + glm::normalize(side) * 0.02f + kUp * 0.1f;
        rayUsed_ = true;
        if (w.Raycast(from, -kUp, below, 0.2f) && below.normal.y >= cosSlope) ground = below.normal;
      }
    }
    flags |= ground.y >= cosSlope ? kCollidedBelow : kCollidedSides;
  } else {
    pos.y -= down;
  }
  return pos;
}

float CharacterController::FitHeight(float wanted) {
  GameObject* g = gameObject();
  if (!(wanted > height) || !g || !isActiveAndEnabled()) return wanted;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SyncCollider(*this);
  const float grow = wanted - height;
  PhysicsWorld::SweepHit h = w.Sweep(*this, g->position(), kUp * (grow + kSkin));
  const float room = h.distance - kSkin;
  return !h.hit || room >= grow ? wanted : height + std::max(0.0f, room);
}

void CharacterController::LiftOutOfFloor(float lift) {
  GameObject* g = gameObject();
  if (!g || lift <= 0.0f) return;
  glm::vec3 pos = g->position();
  glm::vec3 from = pos + kUp * (lift + kSkin);
  PhysicsWorld::SweepHit h = PhysicsWorld::Get().Sweep(*this, from, -kUp * (lift + kSkin));
  if (!h.hit) return;
  glm::vec3 to = from - kUp * std::max(0.0f, h.distance - kSkin);
  if (to.y > pos.y) {
    g->SetPosition(to);
    PhysicsWorld::Get().SyncCollider(*this);
  }
}

// How far from its pivot a move can look: the capsule, the motion, the step up and the probe
// down, with a margin.
glm::vec3 CharacterController::StillReach() const {
  const glm::vec3 s = glm::abs(gameObject()->lossyScale());
  const float size = std::max({s.x, s.y, s.z, 1.0f}) * (std::abs(radius) + std::abs(height) + glm::length(center));
  const float r = size + glm::length(still_.motion) + std::abs(stepOffset) + 0.5f;
  return glm::vec3(r, r + std::abs(stepOffset), r);
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
  GameObject* g = gameObject();
  velocity_ = glm::vec3(0.0f);
  if (!g || !isActiveAndEnabled()) return flags_ = kCollidedNone;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SyncCollider(*this);  // teleports and size changes since the last move
  // A taller capsule (or a lower centre) reaches further down: lift it out of the floor.
  float bottom = center.y - height * 0.5f;
  if (hasBottom_ && bottom < lastBottom_) LiftOutOfFloor(lastBottom_ - bottom);
  lastBottom_ = bottom;
  hasBottom_ = true;

  const glm::vec3 start = g->position();
  const StillMove key{start, motion, height, radius, stepOffset, slopeLimit, minMoveDistance, center, grounded_};
  if (hasStill_ && key == still_ && !w.ChangedNear(stillWorld_, start - StillReach(), start + StillReach()))
    return flags_;  // velocity_ is zero, grounded_ and flags_ as they were
  hasStill_ = false;
  rayUsed_ = false;
  bool horizontal = motion.x * motion.x + motion.z * motion.z > 1e-12f;
  unsigned flags = kCollidedNone;
  glm::vec3 ground;
  glm::vec3 pos = Walk(start, motion, horizontal && grounded_, flags, ground);
  float cosSlope = std::cos(glm::radians(slopeLimit));
  if (horizontal && grounded_ && pos.y > start.y + 1e-4f && (flags & kCollidedBelow) == 0 && ground.y < cosSlope &&
      ground != glm::vec3(0.0f)) {
    // The step landed on a slope too steep to stand on: walk without stepping.
    flags = kCollidedNone;
    pos = Walk(start, motion, false, flags, ground);
  }

  glm::vec3 moved = pos - start;
  if (glm::length(moved) < minMoveDistance) {
    moved = glm::vec3(0.0f);
    pos = start;
  }
  if (moved != glm::vec3(0.0f)) {
    g->SetPosition(pos);
    w.SyncCollider(*this);
  }
  float dt = Engine::Get().time.deltaTime;
  velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
  grounded_ = (flags & kCollidedBelow) != 0;
  flags_ = CollisionFlags(flags);
  if (moved == glm::vec3(0.0f) && !rayUsed_ && key.grounded == grounded_) {
    still_ = key;
    stillWorld_ = w.changeCount();
    hasStill_ = true;
  }
  return flags_;
}

}  // namespace eng
