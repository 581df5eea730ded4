#pragma once
// On a bar's fill or erase prompt: while the look-ray shows the prompt, the HUD's fill button
// (or the erase and erase-all buttons) run this bar's fill (its erase, its unit's destroy).
#include <string>

#include "engine/core/Engine.h"

class ShelfData;

class SetClick : public eng::Behaviour<SetClick> {
 public:
  static constexpr const char* kFill = "Fill";
  static constexpr const char* kErase = "Erase";

  eng::Ref<ShelfData> shelfData;  // the prompt's parent bar, taken each time it is shown
  std::string CLickWay;           // "Fill" or "Erase"

  void OnEnable() override;
  void OnDisable() override;
};
