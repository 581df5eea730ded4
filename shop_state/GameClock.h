#pragma once
// The HUD's shop clock: 08:00 on the first frame of each day, then 40 shop minutes for every real
// second. Display only: nothing reads it and it is never saved.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Text;
}  // namespace eng

class GameClock : public eng::Behaviour<GameClock> {
 public:
  static constexpr double kSpeed = 40.0;  // shop seconds per real second

  // Real seconds on a monotonic clock; unset, the engine's unscaled time. Tests put in their own.
  static std::function<double()> realTimeSource;

  eng::Ref<eng::Text> clockText;
  double startTime = 8.0 * 3600.0;  // seconds after midnight
  double initialTime = 0.0;         // real seconds at the clock's first frame

  // "hh:mm" of the start plus 40 x the elapsed real seconds, wrapping at midnight. An elapsed time
  // below zero (or not a number) counts as none, so the clock never runs backwards into nonsense.
  static std::string Text(double startSeconds, double elapsedRealSeconds);

  void Start() override;
  void Update() override;

 private:
  static double Now();
};
