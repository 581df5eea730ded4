#pragma once
// Fades a whole UI subtree: the window multiplies every colour beneath by alpha (clamped to
// [0, 1]), so a toast can fade out with one value tween. Pointer handling is unchanged.
#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }

 private:
  float alpha_ = 1.0f;
};

}  // namespace eng
