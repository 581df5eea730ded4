#pragma once
// One hand tool. "Eraser" is the tool the game knows by name.
#include <string>

#include "engine/core/Handle.h"

namespace eng {
class Animator;
}  // namespace eng

struct InventoryClass {
  std::string InventoryName;
  eng::Ref<eng::Animator> ItemAnimator;
  std::string ActionClip;  // the animator state played when the tool acts
  eng::ObjRef InventoryItem;  // the tool shown in the hand
};
