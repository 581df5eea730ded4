#pragma once
// The register zone. The player walking in with free hands and no placement, move or fill
// running enters cashier mode: the walking look-ray is switched off (its buttons hidden and
// unbound), the player and the stick are hidden and the cashier view and Leave are shown.
// Anything entering calls the next queued customer when none is being served. Leave puts the
// player back on foot at the first free queue spot, or at the fallback point outside the zone.
#include "engine/core/Engine.h"

namespace eng {
class Collider;
class CanvasGroup;
}  // namespace eng

class Raycasting;

class CashierTrigger : public eng::Behaviour<CashierTrigger> {
 public:
  eng::Ref<Raycasting> playerRaycasting;
  eng::ObjRef player;
  eng::ObjRef CashierCamera;
  eng::ObjRef Joystick;
  eng::ObjRef Leave;
  // Where Leave puts the player when every queue spot is taken: outside the zone.
  eng::ObjRef leaveFallback;
  eng::Ref<eng::CanvasGroup> screen;  // the checkout screen, seen in cashier mode
  // The Leave button, for the scan and the payment to hide and show. A handle: after the daily
  // reload it reads null until the new zone sets it on creation.
  static eng::ObjRef LeaveGlobal;

  // The Leave button: accepted whenever it is shown.
  void LeaveCash();
  // Cashier mode, as walking in starts it (the gates already passed).
  void EnterCashierMode();

  void Awake() override;
  void OnTriggerEnter(eng::Collider& other) override;
  const eng::MethodTable* Methods() const override;
};
