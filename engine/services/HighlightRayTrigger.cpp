/*
 * Each update compares what the shared ray caster hits with the remembered lit state, and writes
 * to the HighlightEffect only when the two differ.
 */
#include "engine/services/HighlightRayTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/services/HighlightEffect.h"

namespace eng {

namespace {
HighlightRayTrigger::RayCaster& Caster() {
  // Built on first use, so a caster can be installed even during another source file's static
  // initialisation.
  static HighlightRayTrigger::RayCaster caster;
  return caster;
}
}  // namespace

void HighlightRayTrigger::SetRayCaster(RayCaster caster) { Caster() = std::move(caster); }
const HighlightRayTrigger::RayCaster& HighlightRayTrigger::rayCaster() { return Caster(); }

void HighlightRayTrigger::Apply(bool on) {
  lit_ = on;
  if (GameObject* g = gameObject())
    if (auto* fx = g->GetComponent<HighlightEffect>()) fx->SetHighlighted(on);
}

void HighlightRayTrigger::Update() {
  GameObject* self = gameObject();
  GameObject* cam = camera.get();
  bool on = false;
  // A hidden camera shows nothing, so it lights nothing (the cashier view outside cashier mode).
  if (self && cam && cam->activeInHierarchy() && Caster()) {
    GameObject* hit = Caster()(cam->position(), cam->forward(), maxDistance);
    // A hit on a child counts; a hit on a parent does not.
    on = hit && (hit == self || hit->IsChildOf(self));
  }
  if (on != lit_) Apply(on);
}

void HighlightRayTrigger::OnDisable() {
  if (lit_) Apply(false);
}

}  // namespace eng
