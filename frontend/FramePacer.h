#pragma once
// Measures frame times and holds frames to the game's target frame rate.
#include <cstdint>

namespace fe {

class FramePacer {
 public:
  FramePacer();
  // Seconds since the previous call, kept within [1 ms, 100 ms] so a stall does not jump the game.
  float FrameTime();
  // Sleeps until the next frame is due at `fps` frames a second; no wait when fps <= 0.
  void Wait(int fps);

 private:
  uint64_t last_;
  uint64_t frameStart_;
  double freq_;
};

}  // namespace fe
