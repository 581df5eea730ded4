#include <gtest/gtest.h>

#include "frontend/TouchControls.h"

namespace fe {
namespace {

// A 1920x1080 window: one window pixel is one reference pixel.
class TouchControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { t.SetViewport(1920, 1080, 1.0f); }
  TouchControls t;
  glm::vec2 base() const { return t.baseCentre(); }
};

TEST_F(TouchControlsTest, StickDeflectsWithinUnitLengthAndCentresOnRelease) {
  ASSERT_TRUE(t.PointerDown(1, base() + glm::vec2(10, 0)));
  struct Case {
    glm::vec2 drag;  // window pixels from the centre
    glm::vec2 move;
  };
  const float r = TouchControls::kBaseRadius;
  for (Case c : {Case{{r * 0.5f, 0}, {0.5f, 0}}, Case{{0, -r}, {0, 1}}, Case{{0, r * 3}, {0, -1}},
                 Case{{r * 2, -r * 2}, {0.70710677f, 0.70710677f}}}) {
    t.PointerMove(1, base() + c.drag);
    EXPECT_NEAR(t.Move().x, c.move.x, 1e-5f);
    EXPECT_NEAR(t.Move().y, c.move.y, 1e-5f);
    EXPECT_LE(glm::length(t.Move()), 1.0f + 1e-6f);
  }
  t.PointerMove(2, base());  // another finger does not move the stick
  EXPECT_NEAR(t.Move().x, 0.70710677f, 1e-5f);
  t.PointerUp(1);
  EXPECT_EQ(t.Move(), glm::vec2(0, 0));
}

TEST_F(TouchControlsTest, LookAreaIsTheRightHalfAndReportsDragSinceLastRead) {
  EXPECT_FALSE(t.PointerDown(1, {700, 200}));  // left half, away from the stick
  ASSERT_TRUE(t.PointerDown(2, {1500, 500}));
  t.PointerMove(2, {1520, 480});
  t.PointerMove(2, {1530, 470});
  EXPECT_EQ(t.TakeLook(), glm::vec2(30, 30));  // up on screen looks up
  EXPECT_EQ(t.TakeLook(), glm::vec2(0, 0));
  // Dragging past the middle keeps looking; the stick still works with a second finger.
  t.PointerMove(2, {100, 470});
  EXPECT_EQ(t.TakeLook().x, -1430.0f);
  ASSERT_TRUE(t.PointerDown(3, base()));
  t.PointerMove(3, base() + glm::vec2(0, -60));
  EXPECT_NEAR(t.Move().y, 0.5f, 1e-5f);
  t.PointerUp(2);
  t.PointerMove(2, {1600, 400});
  EXPECT_EQ(t.TakeLook(), glm::vec2(0, 0));
}

TEST_F(TouchControlsTest, RightMouseLooksAnywhereAndScaleFollowsTheWindow) {
  ASSERT_TRUE(t.PointerDown(-2, {300, 100}, true));
  t.PointerMove(-2, {310, 100});
  EXPECT_EQ(t.TakeLook(), glm::vec2(10, 0));
  t.ReleaseAll();
  // Half-size window: positions and drags scale with it.
  t.SetViewport(960, 540, 0.5f);
  EXPECT_EQ(t.baseCentre(), glm::vec2(TouchControls::kBaseInset * 0.5f, 540 - TouchControls::kBaseInset * 0.5f));
  ASSERT_TRUE(t.PointerDown(1, t.baseCentre()));
  t.PointerMove(1, t.baseCentre() + glm::vec2(TouchControls::kBaseRadius * 0.25f, 0));
  EXPECT_NEAR(t.Move().x, 0.5f, 1e-5f);
  ASSERT_TRUE(t.PointerDown(2, {900, 100}));
  t.PointerMove(2, {905, 100});
  EXPECT_EQ(t.TakeLook(), glm::vec2(10, 0));
}

}  // namespace
}  // namespace fe
