// The settings: music, render scale, frame-rate target and look sensitivity are the player's
// choices and come back in the next run; the community button opens its link through OpenLink.
#include <gtest/gtest.h>

#include <clocale>

#include "ShopTestSupport.h"
#include "engine/services/AppServices.h"
#include "engine/ui/Slider.h"
#include "shop_state/OpenInvite.h"

namespace {
// Drives the settings panel through a Harness by pressing buttons and moving sliders by name, then
// reads the result from the State JSON and the captions. Reload stands for the next day and a
// second Start on the same Harness for the next run, both on the same save folder. Caption returns
// a button's label, or an empty string when no such button exists.
std::string Caption(const std::string& button) {
  eng::GameObject* g = eng::E().Find(button, true);
  // The label is taken from the button's first child, so a button passed here needs a child that
  // carries a Text.
  return g ? g->children().front()->GetComponent<eng::Text>()->text : std::string();
}
}  // namespace

TEST(Settings, ChoicesLastIntoTheNextRun) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  nlohmann::json s = h.State()["settings"];
  EXPECT_EQ(s["music"], true);
  EXPECT_EQ(s["frameTarget"], 60);
  EXPECT_EQ(s["renderScale"], 1.0);

  ASSERT_TRUE(h.Press("SettingsButton")) << h.error;
  ASSERT_TRUE(h.Press("MusicButton")) << h.error;
  EXPECT_EQ(h.State()["settings"]["music"], false);
  EXPECT_EQ(Caption("MusicButton"), "Music: off");
  ASSERT_TRUE(h.Press("FrameRateButton")) << h.error;
  ASSERT_TRUE(h.Slide("RenderScaleSlider", 0.75f)) << h.error;
  ASSERT_TRUE(h.Slide("slider01", 3.0f)) << h.error;
  s = h.State()["settings"];
  EXPECT_EQ(s["frameTarget"], 30);
  EXPECT_NEAR(s["renderScale"].get<double>(), 0.75, 0.01);
  // The slider lands only near 3, so the value actually reached is kept and later days are
  // compared with it exactly.
  const float yaw = s["lookSensitivity"][0];
  EXPECT_NEAR(yaw, 3.0f, 0.05f);

  // The next day keeps them, and so does the next run.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "next day" : "next run");
    // Round 0 reloads within the run and round 1 starts a new one, so the second round can pass
    // only on saved values.
    ASSERT_TRUE(run == 0 ? h.Reload() : h.Start()) << h.error;
    h.Frames(2);
    s = h.State()["settings"];
    EXPECT_EQ(s["music"], false);
    EXPECT_EQ(s["frameTarget"], 30);
    EXPECT_NEAR(s["renderScale"].get<double>(), 0.75, 0.01);
    EXPECT_EQ(s["lookSensitivity"][0], FloatJson(yaw));
    ASSERT_TRUE(h.Press("SettingsButton")) << h.error;
    h.Frames(1);
    // Opening the panel must move the slider to the saved scale, not just leave the setting right.
    EXPECT_NEAR(eng::E().Find("RenderScaleSlider")->GetComponent<eng::Slider>()->value(), 0.75f, 0.01f);
    EXPECT_EQ(Caption("MusicButton"), "Music: off");
    EXPECT_EQ(Caption("FrameRateButton"), "Frame rate: 30");
    // Closed again so that the next round begins from the same screen.
    ASSERT_TRUE(h.Press("CloseSettings")) << h.error;
  }
  // Music on again, and the frame-rate target steps back to 60.
  ASSERT_TRUE(h.Press("SettingsButton")) << h.error;
  ASSERT_TRUE(h.Press("MusicButton")) << h.error;
  ASSERT_TRUE(h.Press("FrameRateButton")) << h.error;
  ASSERT_TRUE(h.Start()) << h.error;
  s = h.State()["settings"];
  EXPECT_EQ(s["music"], true);
  EXPECT_EQ(s["frameTarget"], 60);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

TEST(Settings, DamagedSettingsFallBack) {
  Harness h(ReturningPlayer());
  // The values go into settings.es3, the file the settings are read from, and before Start so that
  // the load meets them.
  WriteSave(h.saveDir(), [] {
    eng::SaveStore::Save("TargetFrameRate", 7, "settings.es3");
    eng::SaveStore::Save("LookSensitivityX", 1e9f, "settings.es3");
  });
  ASSERT_TRUE(h.Start()) << h.error;
  const nlohmann::json s = h.State()["settings"];
  // 7 gives way to the default 60 rather than to the nearer choice of 30.
  EXPECT_EQ(s["frameTarget"], 60);
  EXPECT_EQ(s["lookSensitivity"][0], 1.5);
}

TEST(Settings, TheInvitationOpensOnlyAsAWebLink) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Press("SettingsButton")) << h.error;
  ASSERT_TRUE(h.Press("InviteButton")) << h.error;
  // A reference, so the size check after the second press sees the current list.
  const auto& opened = eng::AppServices::Get().openedLinks();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://cornershop.example/invite");
  // The link is swapped on the live component: the press itself still succeeds, but nothing is
  // added to the opened links and an error is recorded.
  eng::E().FindObjectOfType<OpenInvite>()->link = "file:///etc/passwd";
  ASSERT_TRUE(h.Press("InviteButton")) << h.error;
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(h.Errors().empty());
}

TEST(Settings, NumbersUseAPointWhateverTheLocale) {
  // Sets a locale whose name differs from "C", so the check below can tell that Start changed it.
  // The test stops here if the system lacks this locale.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  // A null name only asks for the current locale and changes nothing.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}
