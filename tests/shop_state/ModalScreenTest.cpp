// The screens that take the whole game while they are up: the computer (opened from its screen on
// the desk), the debug panel, the settings and the name panel. Under each, a HUD button refuses the press, the held axes move and
// turn nothing, and Esc closes the screen when it has a close button; once it is gone the player
// walks again.
#include <gtest/gtest.h>

#include <functional>

#include "ShopTestSupport.h"
#include "engine/ui/UiModule.h"

namespace {

struct ModalCase {
  const char* screen;              // the object the screen shows
  bool (*open)(Harness&);          // opens it (none for the name panel of a new save)
  const char* under;               // a HUD button that lies under the open screen
  bool escCloses;
};

bool PressDebug(Harness& h) { return h.Press("DebugToggle"); }
bool PressSettings(Harness& h) { return h.Press("SettingsButton"); }

const ModalCase kCases[] = {
    {"ComputerUI", TapComputer, "DebugToggle", true},
    {"DebugPanel", PressDebug, "SettingsButton", true},
    {"SettingsPanel", PressSettings, "DebugToggle", true},
    {"giveName", nullptr, "SettingsButton", false},
};

struct Pose {
  glm::vec3 position;
  glm::quat rotation;
};

Pose PlayerPose(Harness& h) { return {h.Player()->position(), h.Player()->rotation()}; }

// Holds the stick forward and drags the look right for a while, then lets go.
void WalkAndTurn(Harness& h) {
  h.Axis("Vertical", 1.0f);
  for (int i = 0; i < 30; ++i) {
    h.Axis("Mouse X", 4.0f);
    h.Frames(1);
  }
  h.Axis("Vertical", 0.0f);
  h.Axis("Mouse X", 0.0f);
}

class ModalScreens : public ::testing::TestWithParam<ModalCase> {};

TEST_P(ModalScreens, TakeTheGameAndEscClosesThem) {
  const ModalCase& c = GetParam();
  const bool newSave = c.open == nullptr;
  HarnessOptions o;
  o.returningPlayer = !newSave;
  Harness h(o);
  ASSERT_TRUE(h.Start()) << h.error;
  h.Wait(1.0f);  // the player has settled on the floor
  if (!newSave) {
    ASSERT_TRUE(c.open(h)) << h.error;
  }
  ASSERT_TRUE(Shown(c.screen));
  EXPECT_EQ(h.State()["modal"], c.screen);

  EXPECT_FALSE(h.Press(c.under));
  EXPECT_NE(h.error.find("blocked"), std::string::npos) << h.error;

  const Pose before = PlayerPose(h);
  WalkAndTurn(h);
  const Pose after = PlayerPose(h);
  EXPECT_LT(glm::distance(before.position, after.position), 1e-4f);
  EXPECT_GT(std::abs(glm::dot(before.rotation, after.rotation)), 0.99999f);

  ASSERT_TRUE(h.Key("Escape"));
  EXPECT_EQ(Shown(c.screen), !c.escCloses);
  if (!c.escCloses) return;
  EXPECT_EQ(h.State()["modal"], nullptr);
  WalkAndTurn(h);
  EXPECT_GT(glm::distance(after.position, PlayerPose(h).position), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(, ModalScreens, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ModalCase>& p) { return std::string(p.param.screen); });

// With a text field in edit, Esc first ends the edit; the next Esc closes the screen.
TEST(ModalEsc, FirstEndsAnEditThenClosesTheScreen) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Press("DebugToggle")) << h.error;
  auto& ui = eng::E().Get<eng::UiModule>();
  ui.Press(eng::E().Find("DebugItem", true)->self());
  h.Frames(1);
  ASSERT_NE(ui.focused(), nullptr);
  ASSERT_TRUE(h.Key("Escape"));
  EXPECT_EQ(ui.focused(), nullptr);
  EXPECT_TRUE(Shown("DebugPanel"));
  ASSERT_TRUE(h.Key("Escape"));
  EXPECT_FALSE(Shown("DebugPanel"));
  ASSERT_TRUE(h.Key("Escape"));  // nothing left to close
  EXPECT_EQ(h.State()["modal"], nullptr);
}

}  // namespace
