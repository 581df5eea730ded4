/*
 * Keeps the render scale finite and within its limits.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace eng {

void RenderSettings::SetRenderScale(float s) {
  // std::clamp would let NaN through.
  if (!std::isfinite(s)) return;
  renderScale_ = std::clamp(s, kMinScale, kMaxScale);
}

}  // namespace eng
