#include "engine/math/SmoothDamp.h"

#include <algorithm>

namespace eng {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (!(dt > 0.0f)) return current;
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  // Exact decay of a critically damped spring, with the usual cubic fit of exp(-x).
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The fit can step past the target; stop there instead of ringing back.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

}  // namespace eng
