#pragma once
// One hand tool. "Eraser" is the tool the game knows by name.
#include <string>

#include "engine/core/Handle.h"

struct InventoryClass {
  std::string InventoryName;
  eng::ObjRef ItemAnimator;  // the object carrying the tool's animator
  std::string ActionClip;
  eng::ObjRef InventoryItem;
};
