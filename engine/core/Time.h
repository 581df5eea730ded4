#pragma once
// Game time (scaled) drives waits, delayed calls and tweens; real time drives clocks.
#include <cstdint>

namespace eng {

struct Time {
  double time = 0.0;          // game time, seconds since the engine started
  float deltaTime = 0.0f;     // scaled frame time
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double realtime = 0.0;      // monotonic; in headless runs the sum of frame times
  uint64_t frameCount = 0;
  float fixedDeltaTime = 0.02f;
  int targetFrameRate = -1;

  static const Time& Now();
};

// Waits compare against a deadline with this slack so that 0.2 s at 60 Hz is 12 frames.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace eng
