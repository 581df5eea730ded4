#pragma once
// The on-screen touch controls as an object of the scene: hiding it hides the stick and the look
// area (and lets go of them); showing it brings them back. A scene without one keeps them shown.
#include "engine/core/Component.h"

namespace eng {

class TouchRig : public Behaviour<TouchRig> {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
