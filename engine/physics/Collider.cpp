#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
  GameObject* g = gameObject();
  if (!g) return nullptr;
  // A part of a body on this very object (a stock box): the physics world knows it.
  if (entry_ >= 0)
    if (Rigidbody* rb = PhysicsWorld::Get().BodyOnOwnObject(entry_)) return rb;
  return g->GetComponentInParent<Rigidbody>();
}

void Collider::NoteChange() {
  if (GameObject* g = gameObject()) g->MarkChanged();
}

void Collider::OnEnable() { Engine::Get().Get<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() { Engine::Get().Get<PhysicsWorld>().RemoveCollider(*this); }

}  // namespace eng
