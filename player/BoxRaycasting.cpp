#include "player/BoxRaycasting.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"

// Registered on creation, not on its first frame: a drop tapped in the frame after the pick-up
// runs before that frame's first-frame hooks and must already find the ghost to end it.
void BoxRaycasting::Awake() {
  if (GlobalVariables* g = GlobalVariables::GlobalVariablesG.get()) g->globalBoxGhost = object();
}

void BoxRaycasting::Start() {
  myCollider = gameObject()->GetComponent<eng::BoxCollider>();
  StartRoutine(EnableCollider());
}

eng::Routine BoxRaycasting::EnableCollider() {
  co_await eng::WaitSeconds{kColliderDelay};
  if (eng::BoxCollider* c = myCollider.get()) c->SetEnabled(true);
  PruneContacts();
}

void BoxRaycasting::OnTriggerEnter(eng::Collider& other) {
  contacts.Enter(other);
  colliding = true;
}

void BoxRaycasting::OnTriggerExit(eng::Collider& other) {
  contacts.Exit(other);
  colliding = !contacts.empty();
}

// A contact torn down or switched off may not have reported its exit yet.
void BoxRaycasting::PruneContacts() {
  contacts.Prune();
  colliding = !contacts.empty();
}

void BoxRaycasting::SetDropPressable(bool on) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (eng::Button* b = g ? g->dropButton.get() : nullptr) b->interactable = on;
}

void BoxRaycasting::ShowRenderers(bool on) {
  for (const auto& r : boxRenderers)
    if (eng::MeshRenderer* m = r.get()) m->SetEnabled(on);
}

void BoxRaycasting::Update() {
  PruneContacts();
  const eng::RaycastHit& hit = Raycasting::hit;
  eng::GameObject* aimed = hit.collider ? hit.gameObject() : nullptr;
  const int layer = hit.layer;
  if (aimed && (layer == Raycasting::kBuildableFloor || layer == Raycasting::kNonBuildable ||
                layer == Raycasting::kStockBox)) {
    eng::Tweens::Move(gameObject(), hit.point, kFollowSeconds).SetEase(eng::Ease::Linear);
    SetDropPressable(!colliding);
    if (!colliding) ShowRenderers(true);  // while touching, the ghost keeps its look
    return;
  }
  SetDropPressable(false);
  ShowRenderers(false);
}
