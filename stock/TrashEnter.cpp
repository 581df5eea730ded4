/*
 * Opens both lids when a collider tagged Player enters the trigger and closes them when one
 * leaves, each lid through its own animation state.
 */
#include "stock/TrashEnter.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"

namespace {
// A lid that is not set is skipped.
void PlayLid(const eng::Ref<eng::Animator>& lid, const char* state) {
  if (eng::Animator* a = lid.get()) a->Play(state);
}
}  // namespace

void TrashEnter::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
  PlayLid(lid01, "OpenLid");
  PlayLid(lid02, "OpenLid02");
}

void TrashEnter::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
  PlayLid(lid01, "CloseLid01");
  PlayLid(lid02, "CloseLid02");
}
