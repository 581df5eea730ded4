/*
 * Turns SDL's performance counter into clamped frame times and waits out the rest of a frame,
 * counted from the latest FrameTime call.
 */
#include "frontend/FramePacer.h"

#include <algorithm>

#include <SDL.h>

namespace fe {

FramePacer::FramePacer()
    : last_(SDL_GetPerformanceCounter()), frameStart_(last_), freq_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

float FramePacer::FrameTime() {
  uint64_t now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - last_) / freq_;
  last_ = now;
  frameStart_ = now;
  return static_cast<float>(std::clamp(dt, 0.001, 0.1));
}

void FramePacer::Wait(int fps) {
  if (fps <= 0) return;
  const double budget = 1.0 / fps;
  for (;;) {
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq_;
    // At 60 fps the budget is 16.67 ms; with 10 ms spent, 6.67 are left and SDL_Delay gets 5.
    double left = budget - spent;
    if (left <= 0.0) return;
    // Sleep coarsely, then spin the last millisecond or so for an even cadence.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.0015) * 1000.0));
  }
}

}  // namespace fe
