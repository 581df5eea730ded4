#pragma once
// The base of every collider. A collider takes part in physics while it is enabled on an active
// object; switching it on or off is seen by the very next query. It follows its object's world
// transform (synced before each fixed step and before queries, see PhysicsWorld).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace eng {

class Rigidbody;

class Collider : public Component {
 public:
  glm::vec3 center{0.0f};  // in the object's space
  bool isTrigger = false;

  // The rigid body that carries this collider: one on its own object or on an ancestor.
  Rigidbody* attachedRigidbody() const;

  virtual ColliderShape Shape() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider() = default;
  Collider(const Collider& o) : Component(o), center(o.center), isTrigger(o.isTrigger) {}

 private:
  friend class PhysicsWorld;
  int entry_ = -1;  // index in the physics world's table while registered
};

}  // namespace eng
