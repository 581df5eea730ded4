#pragma once
// A body moved by the physics step. It takes the non-trigger colliders of its own object as its
// shape. Dynamic bodies fall under gravity, collide with static colliders, the character capsule
// and other bodies, and come to rest (they sleep after a while without motion). A kinematic body
// follows its transform; switching it back to dynamic starts it at rest. Writing the object's
// transform teleports the body (its velocity is kept).
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  // Read here, written through the setters; changes apply at the next fixed step.
  const float& mass = mass_;
  const bool& useGravity = useGravity_;
  void SetMass(float m);
  void SetUseGravity(bool on);

  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);

  // Zero for a kinematic body.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& v);
  bool IsSleeping() const;
  void WakeUp();
  // Called after a fixed step in which the body woke (or came into the world awake); not copied.
  std::function<void()> onWake;

  void OnEnable() override;
  void OnDisable() override;

  Rigidbody() = default;
  Rigidbody(const Rigidbody& o) : Behaviour(o), mass_(o.mass_), useGravity_(o.useGravity_), kinematic_(o.kinematic_) {}

 private:
  friend class PhysicsWorld;
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  int body_ = -1;  // index in the physics world's table while registered
};

}  // namespace eng
