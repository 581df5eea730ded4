/*
 * Turns the current ghost a quarter turn either way, using the hub's rotateHappen as a lock from
 * the press until the tween completes; RaycastGhost reads the same flag to keep Place hidden
 * meanwhile.
 */
#include "stock/RotateGhost.h"

#include "stock/RaycastGhost.h"
#include "stock/ShopFeedback.h"

void RotateGhost::Rotate90() { Turn(90.0f); }
void RotateGhost::RotateMinus90() { Turn(-90.0f); }

void RotateGhost::Reset() {
  if (GlobalVariables* g = stock::Hub()) g->rotateHappen = false;
}

void RotateGhost::Turn(float degrees) {
  GlobalVariables* g = stock::Hub();
  if (!g || g->rotateHappen) return;
  RaycastGhost* ghost = g->globalGhost.get();
  if (!ghost || ghost->IsDestroyed()) {
    eng::Log::Info("RotateGhost: no ghost to turn");
    return;
  }
  g->rotateHappen = true;
  glm::vec3 to = ghost->gameObject()->eulerAngles();
  to.y += degrees;  // from 300 the turn runs on through 360 to 390
  eng::Tweens::Rotate(ghost->gameObject(), to, rotateDuration)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([self = ref()] {
        // The lock sits on the hub, so it must be released even if this component is gone when the
        // turn ends; left set, it would make Turn refuse further presses.
        if (RotateGhost* r = self.get()) r->Reset();
        else if (GlobalVariables* hub = stock::Hub()) hub->rotateHappen = false;
      });
}

const eng::MethodTable* RotateGhost::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(RotateGhost, Rotate90), ENG_METHOD(RotateGhost, RotateMinus90),
                                      ENG_METHOD(RotateGhost, Reset)};
  return &table;
}
