#pragma once
// The toast container's layout: the newest toast at the bottom, older ones stacked above it,
// each rising over its life and fading at its end; only the newest maxVisible are shown, so a
// burst of toasts stays readable. Expired toasts are removed, shown or not.
#include "engine/core/Engine.h"

class ToastStack : public eng::Behaviour<ToastStack> {
 public:
  float lifeSeconds = 3.0f;
  float riseDistance = 40.0f;
  float fadeSeconds = 0.6f;
  int maxVisible = 5;
  float spacing = 70.0f;  // between two stacked toasts, reference units

  void Update() override;
};
