#include "shop_state/GlobalVariables.h"

eng::Ref<GlobalVariables> GlobalVariables::GlobalVariablesG;
eng::Event<> GlobalVariables::OnActivateColliders;
eng::Event<> GlobalVariables::OnDeactivateColliders;

void GlobalVariables::ActivateColliders() {
  if (OnActivateColliders.size() > 0) OnActivateColliders.Invoke();
}

void GlobalVariables::DeactivateColliders() {
  if (OnDeactivateColliders.size() > 0) OnDeactivateColliders.Invoke();
}

// A hub of an unloaded scene reads null, so the next day's hub binds.
void GlobalVariables::Awake() {
  if (!GlobalVariablesG || GlobalVariablesG->IsDestroyed()) GlobalVariablesG = ref();
}
