#pragma once
// The toast container's layout: one column from the container's top, the newest toast first and
// older ones below it, each in a slot of its own (no toast is drawn over another, none moves
// while it shows); toasts born in the same frame keep the order they were sent in. Only the
// newest maxVisible show, each fades at the end of its life, and expired toasts are removed,
// shown or not. While a full-screen screen is up (the computer, a panel), the column rises by
// screenLift into the screen's title band and shows at most maxOverScreen, clear of its controls.
#include "engine/core/Engine.h"

class ToastStack : public eng::Behaviour<ToastStack> {
 public:
  float lifeSeconds = 3.0f;
  float fadeSeconds = 0.6f;
  int maxVisible = 5;
  float spacing = 66.0f;  // from one toast's top to the next one's, reference units
  float screenLift = 0.0f;
  int maxOverScreen = 2;

  void Update() override;
};
