#include "engine/math/SmoothDamp.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Case {
  const char* name;
  float smoothTime;
  float dt;
};

// From 0 toward 10 the spring rises without passing the target and arrives within a few
// smoothing times, whatever the smoothing time and step (zero smoothing included).
TEST(SmoothDamp, ApproachesWithoutOvershootAndStaysFinite) {
  const Case cases[] = {
      {"slow", 0.3f, kDt}, {"quick", 0.02f, kDt}, {"zero smoothing", 0.0f, kDt},
      {"negative smoothing", -1.0f, kDt}, {"long step", 0.05f, 0.5f}, {"tiny step", 0.1f, 1e-6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float x = 0.0f, v = 0.0f, prev = 0.0f;
    int steps = c.dt < 1e-3f ? 10 : int(std::ceil(std::max(0.3f, 8.0f * c.smoothTime) / c.dt)) + 2;
    for (int i = 0; i < steps; ++i) {
      x = eng::SmoothDamp(x, 10.0f, v, c.smoothTime, c.dt);
      ASSERT_TRUE(std::isfinite(x) && std::isfinite(v));
      ASSERT_LE(x, 10.0f);
      ASSERT_GE(x, prev);
      prev = x;
    }
    if (c.dt >= 1e-3f) {
      EXPECT_NEAR(x, 10.0f, 0.05f);
    }
  }
}

TEST(SmoothDamp, ZeroSmoothingArrivesInOneFrame) {
  float v = 0.0f;
  float x = eng::SmoothDamp(0.0f, 45.0f, v, 0.0f, kDt);
  EXPECT_NEAR(x, 45.0f, 0.01f);
  EXPECT_TRUE(std::isfinite(v));
}

// A paused frame (dt 0) or a bad one leaves both value and velocity untouched: no NaN, no jump.
TEST(SmoothDamp, ZeroOrNegativeStepChangesNothing) {
  for (float dt : {0.0f, -kDt, std::nanf("")}) {
    float v = 3.0f;
    float x = eng::SmoothDamp(1.0f, 50.0f, v, 0.1f, dt);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(v, 3.0f);
  }
  float v = 0.0f;
  EXPECT_EQ(eng::SmoothDamp(2.0f, 7.0f, v, 0.0f, 0.0f), 2.0f);
  EXPECT_EQ(v, 0.0f);
}

// The frame-rate independence a look needs: half the step twice lands close to one full step.
TEST(SmoothDamp, StepSizeBarelyChangesThePath) {
  float a = 0.0f, va = 0.0f, b = 0.0f, vb = 0.0f;
  for (int i = 0; i < 30; ++i) a = eng::SmoothDamp(a, 90.0f, va, 0.1f, kDt);
  for (int i = 0; i < 60; ++i) b = eng::SmoothDamp(b, 90.0f, vb, 0.1f, kDt / 2.0f);
  EXPECT_NEAR(a, b, 0.5f);
}

}  // namespace
