/*
 * Start schedules the removal by method name, which is why Methods lists Destroy.
 */
#include "shop_state/AutoDestroy.h"

void AutoDestroy::Start() { Invoke("Destroy", 3.0f); }

void AutoDestroy::Destroy() { eng::E().Destroy(gameObject()); }

const eng::MethodTable* AutoDestroy::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(AutoDestroy, Destroy)};
  return &table;
}
