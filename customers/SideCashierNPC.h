#pragma once
// A side cashier's employee: on its first frame it binds its animator and tells its station that
// it is the one who serves there.
#include "engine/core/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

class SideCashier;

class SideCashierNPC : public eng::Behaviour<SideCashierNPC> {
 public:
  eng::Ref<SideCashier> sideCashierMain;
  eng::ObjRef handParent;  // where an item is held while it is scanned
  eng::Ref<eng::Animator> charAnimator;

  void Start() override;
};
