/*
 * Switches to the shop scene after a delay, leaving the current scene up meanwhile.
 */
#include "shop_state/LoadScene.h"

void LoadScene::Start() { Invoke("Load", blank ? 3.0f : 1.0f); }

void LoadScene::Load() { eng::E().LoadScene("MainShopScene"); }

const eng::MethodTable* LoadScene::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(LoadScene, Load)};
  return &table;
}
