/*
 * Flips the bars' colliders and the unit's own collider to opposite states when one of two global
 * events comes. It listens only while enabled, and the handlers are removed by owner because they
 * capture this.
 */
#include "stock/Activator.h"

#include "engine/physics/BoxCollider.h"
#include "player/InventoryHandler.h"
#include "shop_state/GlobalVariables.h"

void Activator::Awake() { myCollider = gameObject()->GetComponent<eng::BoxCollider>(); }

void Activator::OnEnable() {
  GlobalVariables::OnActivateColliders.Add(this, [this] { ActivateColliders(); });
  GlobalVariables::OnDeactivateColliders.Add(this, [this] { DeactivateColliders(); });
}

void Activator::OnDisable() {
  GlobalVariables::OnActivateColliders.RemoveOwner(this);
  GlobalVariables::OnDeactivateColliders.RemoveOwner(this);
}

void Activator::ActivateColliders() {
  for (const auto& c : shelfColliders)
    if (eng::BoxCollider* b = c.get()) b->SetEnabled(true);
  if (eng::BoxCollider* own = myCollider.get()) own->SetEnabled(false);
}

void Activator::DeactivateColliders() {
  // With the eraser held, the deactivate event is answered as an activate, so the bars can still
  // be hit.
  if (InventoryHandler::currentInventoryItem == "Eraser") {
    ActivateColliders();
    return;
  }
  for (const auto& c : shelfColliders)
    if (eng::BoxCollider* b = c.get()) b->SetEnabled(false);
  if (eng::BoxCollider* own = myCollider.get()) own->SetEnabled(true);
}
