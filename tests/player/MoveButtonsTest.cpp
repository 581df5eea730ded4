// The HUD's touch buttons for run, jump and stance in the shop: pressed through the UI as a
// finger would, they move the player as the keys do; and they sit where a thumb can hit them,
// clear of every other pressable widget and of the centre.
#include <gtest/gtest.h>

#include "content/harness/Harness.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "player/FPK_PlayerControllerDemo.h"

namespace {

const char* const kButtons[] = {"RunButton", "JumpButton", "StanceButton"};

class MoveButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start()) << h.error;
    eng::E().log.echo = false;
    pc = h.Player()->GetComponent<FPK_PlayerControllerDemo>();
    ASSERT_NE(pc, nullptr);
  }
  std::string Caption(const char* button) {
    return eng::E().Find(button)->children().front()->GetComponent<eng::Text>()->text;
  }
  std::string State(const char* what) { return h.State()["player"][what]; }
  Harness h{ReturningPlayer()};
  FPK_PlayerControllerDemo* pc = nullptr;
};

// Each tap goes one stance on, and the caption names where the next tap goes.
TEST_F(MoveButtons, TheStanceButtonStepsStandCrouchCrawlStand) {
  EXPECT_EQ(Caption("StanceButton"), "Crouch");
  struct Step {
    const char* stance;
    const char* next;
  };
  for (Step s : {Step{"crouching", "Crawl"}, Step{"crawling", "Stand"}, Step{"standing", "Crouch"}}) {
    SCOPED_TRACE(s.stance);
    ASSERT_TRUE(h.Press("StanceButton")) << h.error;
    h.Wait(1.0f);
    EXPECT_EQ(State("stance"), s.stance);
    EXPECT_EQ(Caption("StanceButton"), s.next);
  }
}

TEST_F(MoveButtons, RunTogglesWhileWalkingAndJumpLeavesTheGround) {
  eng::Image* runFace = eng::E().Find("RunButton")->GetComponent<eng::Image>();
  const eng::Color off = runFace->color;
  h.Axis("Vertical", 1.0f);
  h.Wait(0.5f);
  ASSERT_EQ(State("movement"), "walking");
  ASSERT_TRUE(h.Press("RunButton")) << h.error;
  h.Wait(0.3f);
  EXPECT_EQ(State("movement"), "running");
  EXPECT_TRUE(pc->b_RunToggle);
  EXPECT_NE(runFace->color, off) << "lit while running";
  ASSERT_TRUE(h.Press("RunButton")) << h.error;
  h.Wait(0.3f);
  EXPECT_EQ(State("movement"), "walking");
  EXPECT_EQ(runFace->color, off);

  const float y = h.Player()->position().y;
  ASSERT_TRUE(h.Press("JumpButton")) << h.error;
  h.Wait(0.15f);
  EXPECT_EQ(State("stance"), "in air");
  EXPECT_GT(h.Player()->position().y, y + 0.2f);
}

// At least 110 x 130 reference px (40 px a side at 800 x 360), on the screen, off its centre,
// and overlapping no other pressable widget of the HUD, hidden ones included (the context
// buttons show and hide as the look-ray finds things).
TEST_F(MoveButtons, EachIsBigOnScreenAndClearOfTheOthers) {
  eng::GameObject* hud = eng::E().Find("HUD");
  ASSERT_NE(hud, nullptr);
  const glm::vec2 centre(eng::kReferenceWidth * 0.5f, eng::kReferenceHeight * 0.5f);
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (const char* name : kButtons) {
    SCOPED_TRACE(name);
    eng::GameObject* b = eng::E().Find(name);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->activeInHierarchy());
    const eng::Rect r = eng::RectTransform::ScreenRectOf(b);
    EXPECT_GE(r.w, 110.0f);
    EXPECT_GE(r.h, 130.0f);
    EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= eng::kReferenceWidth && r.y + r.h <= eng::kReferenceHeight);
    EXPECT_GT(r.x, centre.x) << "on the right, under the right thumb";
    EXPECT_FALSE(r.Contains(centre));
    for (eng::Selectable* other : eng::E().FindObjectsOfType<eng::Selectable>(true)) {
      eng::GameObject* o = other->gameObject();
      if (o == b || !o->IsChildOf(hud)) continue;
      EXPECT_FALSE(overlap(r, eng::RectTransform::ScreenRectOf(o))) << "overlaps " << o->name;
    }
  }
}

}  // namespace
