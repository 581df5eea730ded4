#pragma once
// The shelf fill, the bar erase and the unit's destroy hold the player still (walk and look
// switched off) and the erase and destroy hide the HUD meanwhile.
#include "player/FPK_CameraController.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "shop_state/GlobalVariables.h"

namespace stock {

inline void SetPlayerControls(bool on) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (!g) return;
  if (FPK_PlayerControllerDemo* p = g->playerController.get()) p->SetEnabled(on);
  if (FPK_CameraController* c = g->cameraController.get()) c->SetEnabled(on);
}

inline void ShowHud(bool on) {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (eng::GameObject* hud = g ? g->HUD.get() : nullptr; hud && !hud->IsDestroyed()) hud->SetActive(on);
}

}  // namespace stock
