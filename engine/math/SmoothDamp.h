#pragma once
// A critically damped spring toward a moving target, with no speed limit. The running velocity
// lives with the caller. Safe at the edges: a smoothing time below 1e-4 s is taken as 1e-4 s,
// and a step of zero (a paused game) or less leaves value and velocity as they are.
namespace eng {

inline constexpr float kMinSmoothTime = 1e-4f;

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace eng
