#pragma once
// The movement stick as an object of the scene: hiding it hides the stick alone (the look area
// stays); showing it brings it back. A scene without one keeps it shown.
#include "engine/core/Component.h"

namespace eng {

class TouchStick : public Behaviour<TouchStick> {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
