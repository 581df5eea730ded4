/*
 * Passes a rigid body's settings and motion on to PhysicsWorld, which holds the simulated body.
 * Enabling registers the component and disabling takes it out; in between, velocity and sleep are
 * read from the world, and while body_ is negative they read as zero and not sleeping.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }

void Rigidbody::SetMass(float m) {
  if (m == mass_) return;
  mass_ = m;
  // Marking the object is what lets the next transform read find the new mass; an equal value
  // returns earlier and causes no such read.
  if (GameObject* g = gameObject()) g->MarkChanged();
}

void Rigidbody::SetUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  if (GameObject* g = gameObject()) g->MarkChanged();
}

void Rigidbody::SetKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  PhysicsWorld::Get().RefreshBody(*this);
}

glm::vec3 Rigidbody::velocity() const { return body_ < 0 ? glm::vec3(0.0f) : PhysicsWorld::Get().BodyVelocity(*this, false); }
void Rigidbody::SetVelocity(const glm::vec3& v) { PhysicsWorld::Get().SetBodyVelocity(*this, v, false); }
glm::vec3 Rigidbody::angularVelocity() const {
  return body_ < 0 ? glm::vec3(0.0f) : PhysicsWorld::Get().BodyVelocity(*this, true);
}
void Rigidbody::SetAngularVelocity(const glm::vec3& v) { PhysicsWorld::Get().SetBodyVelocity(*this, v, true); }
bool Rigidbody::IsSleeping() const { return body_ >= 0 && PhysicsWorld::Get().BodySleeping(*this); }
void Rigidbody::WakeUp() { PhysicsWorld::Get().WakeBody(*this); }

}  // namespace eng
