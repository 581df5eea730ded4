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
  // Settings are read here and written through the setters, which note the change for the
  // physics world (read at its next sync).
  const glm::vec3& center = center_;  // in the object's space
  const bool& isTrigger = isTrigger_;
  void SetCenter(const glm::vec3& c) { Change(center_, c); }
  void SetTrigger(bool on) { Change(isTrigger_, on); }

  // The rigid body that carries this collider: one on its own object or on an ancestor.
  Rigidbody* attachedRigidbody() const;

  virtual ColliderShape Shape() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider() = default;
  Collider(const Collider& o) : Component(o), center_(o.center_), isTrigger_(o.isTrigger_) {}
  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    NoteChange();
  }

 private:
  friend class PhysicsWorld;
  void NoteChange();
  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;
  int entry_ = -1;  // index in the physics world's table while registered
};

}  // namespace eng
