/*
 * Hides the loading overlay with a delayed call by name; Methods lists DisableLoading under that
 * name.
 */
#include "shop_state/DisableLoad.h"

void DisableLoad::Start() { Invoke("DisableLoading", kDelay); }

void DisableLoad::DisableLoading() {
  if (eng::GameObject* overlay = Load.get()) overlay->SetActive(false);
}

const eng::MethodTable* DisableLoad::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(DisableLoad, DisableLoading)};
  return &table;
}
