#include "player/CashierRaycast.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace {

GlobalVariables* Hub() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  return g && !g->IsDestroyed() ? g : nullptr;
}

bool InteractOk() {
  const GlobalVariables* g = Hub();
  const ShopVariable* s = ShopVariable::ShopGlobal.get();
  return g && !g->InteractProgress && !(s && s->SellProgress);
}

void Show(const eng::ObjRef& r, bool on) {
  if (eng::GameObject* o = r.get(); o && !o->IsDestroyed()) o->SetActive(on);
}

}  // namespace

eng::GameObject* CashierRaycast::Cast() const {
  const eng::GameObject* cam = gameObject();
  eng::RaycastHit h;
  if (!eng::PhysicsWorld::Get().Raycast(cam->position(), cam->forward(), h, kReach, Raycasting::kRayMask)) return nullptr;
  return h.layer == Raycasting::kInteractable ? h.gameObject() : nullptr;
}

void CashierRaycast::OnEnable() {
  // Hidden, not unbound: the move buttons keep their own listeners, and the walking look-ray
  // unbinds the context buttons itself when cashier mode switches it off.
  for (const eng::ObjRef& b : walkingButtons) Show(b, false);
}

void CashierRaycast::Update() {
  eng::GameObject* hit = Cast();
  aimed = hit ? hit->self() : eng::ObjRef();
  Offer(hit && InteractOk() ? Raycasting::kinds[Raycasting::kInteractable].Find(*hit) : nullptr);
}

void CashierRaycast::Offer(eng::Component* target) {
  GlobalVariables* g = Hub();
  if (!g) return;
  eng::Button* button = g->InteractButton.get();
  const auto& use = Raycasting::kinds[Raycasting::kInteractable].use;
  if (button) button->onClick.RemoveAllListeners();
  if (!target || !use || !button) {
    Show(g->Interact, false);
    return;
  }
  const eng::Ref<eng::Component> ref(target);
  button->onClick.AddListener(
      [ref, use] {
        eng::Component* c = ref.get();
        if (c && !c->IsDestroyed() && InteractOk()) use(*c);
      },
      this);
  Show(g->Interact, true);
}

void CashierRaycast::OnDisable() {
  aimed = {};
  if (GlobalVariables* g = Hub()) {
    if (eng::Button* b = g->InteractButton.get()) b->onClick.RemoveAllListeners();
    Show(g->Interact, false);
  }
  for (const eng::ObjRef& b : walkingButtons) Show(b, true);
}
