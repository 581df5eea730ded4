#pragma once
// Numbers read and print with a point whatever the player's locale: the process's C and C++
// locales become the classic one when the shop is created. (The game's own number texts never
// depend on a locale; this keeps libraries in line too.)
#include "engine/core/Engine.h"

class ForceEnglish : public eng::Behaviour<ForceEnglish> {
 public:
  void Awake() override;
};
