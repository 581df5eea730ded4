/*
 * Forwards a component's switches, routines and delayed calls to the engine, which keeps the lists
 * behind them. The component itself holds state flags and a handle to its owner, which may no
 * longer resolve, so the state checks test it for null.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() = default;

GameObject* Component::gameObject() const { return owner_.get(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the engine is told, because the engine reads the new value to choose between
  // enabling and disabling.
  enabled_ = on;
  Engine::Get().OnComponentEnabledChanged(*this);
}

void Component::PauseUpdates(bool paused) {
  if (updatesPaused_ == paused) return;
  updatesPaused_ = paused;
  // A component that is not active is not listed; its flag is honoured when enabling lists it.
  if (wasEnabledActive_) Engine::Get().ListForUpdates(*this, !paused);
}

bool Component::isActiveAndEnabled() const {
  GameObject* g = owner_.get();
  // Does not consider destroyed_, so callers that care also ask IsDestroyed.
  return enabled_ && g && !g->IsTemplate() && g->activeInHierarchy();
}

bool Component::IsDestroyed() const {
  GameObject* g = owner_.get();
  return destroyed_ || !g || g->IsDestroyed();
}

RoutineId Component::StartRoutine(Routine r) { return Engine::Get().StartRoutine(this, std::move(r)); }
void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(this, id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(this); }

// A negative interval marks a single call; RunInvokes drops it after it fires.
void Component::Invoke(std::string_view method, float delay) { Engine::Get().AddInvoke(this, method, delay, -1.0f); }
void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
  Engine::Get().AddInvoke(this, method, delay, interval);
}
void Component::CancelInvoke(std::string_view method) { Engine::Get().CancelInvoke(this, method); }
// An empty name matches every delayed call of this component.
void Component::CancelInvoke() { Engine::Get().CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view method) const { return Engine::Get().IsInvoking(this, method); }

bool Component::CallMethod(std::string_view method, const std::any& arg) {
  if (const MethodTable* t = Methods())
    if (const MethodEntry* e = t->Find(method)) {
      e->call(this, arg);
      return true;
    }
  return false;
}

bool IsLiveListener(SlotId owner) {
  Component* c = detail::LookupComponent(owner);
  return c && !c->IsDestroyed();
}

}  // namespace eng
