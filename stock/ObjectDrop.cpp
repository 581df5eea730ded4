/*
 * Follows a dropped box through two phases, advanced once per frame by Update: until landed_ is
 * set it looks for the landing, afterwards for rest. Each phase has its own timeout, so a box that
 * never settles still gets both Landed and Rested, in that order and at least one frame apart.
 */
#include "stock/ObjectDrop.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "stock/BoxDataHolder.h"

void ObjectDrop::Bind() {
  boxHolder = gameObject()->GetComponent<BoxDataHolder>();
  rb = gameObject()->GetComponent<eng::Rigidbody>();
}

void ObjectDrop::Start() { Bind(); }

// A box can be dropped again, so each switch-on starts both phases and their timers afresh.
void ObjectDrop::OnEnable() {
  watchedFor_ = 0.0f;
  stillFor_ = 0.0f;
  landed_ = false;
}

namespace {

// Straight down from the box, past anything of the box itself (its item models).
bool GroundBelow(eng::GameObject* box, float length, uint32_t mask) {
  eng::PhysicsWorld& physics = eng::PhysicsWorld::Get();
  glm::vec3 origin = box->position();
  // A hit on the box itself moves the origin just below it and shortens the ray: with 0.5 left and
  // a hit at 0.1, the next cast has 0.399. The cap of 16 casts bounds the loop.
  for (int i = 0; i < 16 && length > 0.0f; ++i) {
    eng::RaycastHit hit;
    if (!physics.Raycast(origin, {0.0f, -1.0f, 0.0f}, hit, length, mask)) return false;
    eng::GameObject* hitObj = hit.gameObject();
    if (hitObj != box && !(hitObj && hitObj->IsChildOf(box))) return true;
    const float step = hit.distance + 1e-3f;
    origin.y -= step;
    length -= step;
  }
  return false;
}

}  // namespace

bool ObjectDrop::Still(float dt) {
  eng::Rigidbody* body = rb.get();
  if (!body || body->IsSleeping()) return true;
  const glm::vec3 v = body->velocity();
  const glm::vec3 w = body->angularVelocity();
  // One frame above either limit sets the count back to zero, so the quiet time must be unbroken.
  stillFor_ = glm::dot(v, v) < kStillSpeedSq && glm::dot(w, w) < kStillTurnSq ? stillFor_ + dt : 0.0f;
  return stillFor_ >= kStillSeconds;
}

void ObjectDrop::Update() {
  if (!boxHolder || !rb) Bind();
  BoxDataHolder* box = boxHolder.get();
  if (!box) return;
  const float dt = eng::E().time.deltaTime;
  watchedFor_ += dt;
  if (!landed_) {
    eng::Rigidbody* body = rb.get();
    const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
    // Any one of three ends the wait: ground within reach, a speed below about 0.7 (0.5 squared),
    // or the timeout. Without a body the speed counts as zero.
    if (!GroundBelow(gameObject(), kRayLength, kGroundMask) && glm::dot(v, v) >= kRestSpeedSq &&
        watchedFor_ < BoxDataHolder::kLandingTimeout)
      return;
    landed_ = true;
    grounded = true;
    watchedFor_ = 0.0f;
    box->Landed();
    return;
  }
  // The landing is the impact, still sinking into the floor; the saved place is where it rests.
  if (Still(dt) || watchedFor_ >= kSettleTimeout) box->Rested();
}
