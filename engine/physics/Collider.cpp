#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
  GameObject* g = gameObject();
  return g ? g->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::NoteChange() {
  if (GameObject* g = gameObject()) g->MarkChanged();
}

void Collider::OnEnable() { Engine::Get().Get<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() { Engine::Get().Get<PhysicsWorld>().RemoveCollider(*this); }

}  // namespace eng
