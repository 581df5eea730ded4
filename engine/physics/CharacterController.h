#pragma once
// The walking capsule: an upright capsule moved only by Move, with collide-and-slide on sweep
// tests. It climbs steps up to stepOffset and slopes up to slopeLimit; steeper ones are walls.
// velocity is the real displacement of the last Move over that frame's time, exactly zero when
// blocked or still; writing the transform teleports and is not velocity. A height change keeps
// the capsule's centre; when the capsule now reaches lower (taller, or a lower centre) the next
// Move first lifts it out of the floor. Growing is the caller's to check with FitHeight: a
// capsule grown into a ceiling is embedded, and sweeps that start inside a collider miss it.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace eng {

class CharacterController : public Behaviour<CharacterController, Collider> {
 public:
  const float& height = height_;
  const float& radius = radius_;
  void SetHeight(float h) { Change(height_, h); }
  void SetRadius(float r) { Change(radius_, r); }
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;        // degrees
  float minMoveDistance = 0.001f;  // shorter moves are dropped

  // Moves by the displacement (world space) and reports what the capsule touched.
  CollisionFlags Move(const glm::vec3& motion);

  glm::vec3 velocity() const { return velocity_; }
  bool isGrounded() const { return grounded_; }
  // The tallest height up to `wanted` that the room above allows: all of a growth may end up
  // above the present top once the feet are lifted out of the floor. Shrinking always fits.
  float FitHeight(float wanted);
  CollisionFlags collisionFlags() const { return flags_; }

  ColliderShape Shape() const override;

  CharacterController() = default;
  CharacterController(const CharacterController& o)
      : Behaviour(o), stepOffset(o.stepOffset), slopeLimit(o.slopeLimit),
        minMoveDistance(o.minMoveDistance), height_(o.height_), radius_(o.radius_) {}

 private:
  float height_ = 2.0f;
  float radius_ = 0.5f;
  glm::vec3 Slide(glm::vec3 pos, glm::vec3 motion, bool horizontal, unsigned& flags);
  // Walks the horizontal part (stepping up first when stepUp) and then the vertical part.
  glm::vec3 Walk(glm::vec3 pos, const glm::vec3& motion, bool stepUp, unsigned& flags, glm::vec3& ground);
  void LiftOutOfFloor(float lift);

  glm::vec3 velocity_{0.0f};
  bool grounded_ = false;
  CollisionFlags flags_ = kCollidedNone;
  float lastBottom_ = 0.0f;  // of the capsule below the pivot, at the last move
  bool hasBottom_ = false;

  // A move that went nowhere, and what it needed: the same move from the same place, with the
  // capsule unchanged and nothing in reach changed in the physics world since, goes nowhere
  // again (a standing player, while others walk elsewhere).
  struct StillMove {
    glm::vec3 start{0.0f}, motion{0.0f};
    float height = 0.0f, radius = 0.0f, stepOffset = 0.0f, slopeLimit = 0.0f, minMoveDistance = 0.0f;
    glm::vec3 center{0.0f};
    bool grounded = false;
    bool operator==(const StillMove&) const = default;
  };
  glm::vec3 StillReach() const;
  StillMove still_;
  uint64_t stillWorld_ = 0;  // PhysicsWorld::changeCount() then
  bool hasStill_ = false;
  bool rayUsed_ = false;  // the last walk asked a ray, which skips objects being destroyed
};

}  // namespace eng
