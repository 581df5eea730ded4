/*
 * Checks that the render scale is 1 after an engine reset and that later values are held between
 * 0.25 and 2, with NaN ending at the upper limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderSettings.h"

namespace eng {
namespace {

TEST(RenderSettingsTest, RenderScaleIsClampedAndIgnoresNonNumbers) {
  Engine::Reset().log.echo = false;
  RenderSettings& r = RenderSettings::Get();
  EXPECT_EQ(r.renderScale(), 1.0f);
  struct Case {
    float in, out;
  };
  for (Case c : {Case{0.5f, 0.5f}, Case{0.0f, 0.25f}, Case{-3.0f, 0.25f}, Case{9.0f, 2.0f}, Case{NAN, 2.0f},
                 Case{INFINITY, 2.0f}}) {
    r.SetRenderScale(c.in);
    EXPECT_EQ(r.renderScale(), c.out) << c.in;
  }
}

}  // namespace
}  // namespace eng
