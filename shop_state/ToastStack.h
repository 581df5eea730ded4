#pragma once
// The toast container's layout: one column from the container's top, the newest toast first and
// older ones below it, each in a slot of its own (no toast is drawn over another, none moves
// while it shows); toasts born in the same frame keep the order they were sent in. Only the
// newest maxVisible show, each fades at the end of its life, and expired toasts are removed,
// shown or not.
#include "engine/core/Engine.h"

class ToastStack : public eng::Behaviour<ToastStack> {
 public:
  float lifeSeconds = 3.0f;
  float fadeSeconds = 0.6f;
  int maxVisible = 5;
  float spacing = 66.0f;  // from one toast's top to the next one's, reference units

  void Update() override;
};
