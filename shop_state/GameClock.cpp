/*
 * Turns the real time since Start into an hh:mm label, recomputed on each Update rather than
 * accumulated.
 */
#include "shop_state/GameClock.h"

#include <cmath>

#include "engine/ui/Text.h"

std::function<double()> GameClock::realTimeSource;

std::string GameClock::Text(double startSeconds, double elapsedRealSeconds) {
  const double elapsed = elapsedRealSeconds > 0.0 ? elapsedRealSeconds : 0.0;  // NaN fails the test too
  // Ten real minutes from 08:00 give 28800 + 40 * 600 = 52800 s, shown as 14:40.
  double ofDay = std::fmod(startSeconds + kSpeed * elapsed, 86400.0);
  // Catches a negative or NaN start, since fmod keeps the dividend's sign.
  if (!(ofDay >= 0.0)) ofDay = 0.0;
  const int minutes = int(std::floor(ofDay / 60.0)) % (24 * 60);
  const int h = minutes / 60, m = minutes % 60;
  const char text[6] = {char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10), char('0' + m % 10), 0};
  return text;
}

double GameClock::Now() { return realTimeSource ? realTimeSource() : eng::E().time.realtime; }

void GameClock::Start() { initialTime = Now(); }

void GameClock::Update() {
  if (eng::Text* t = clockText.get()) t->text = Text(startTime, Now() - initialTime);
}
