// A new player's tour by script, over a day's reload and two launches on one save: buy the side
// room and walk into it, recolour the shop, switch the music off, watch a rewarded ad for 250.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "GameProcess.h"
#include "ShopTestSupport.h"

namespace {

// Launches the executable twice on one save folder and checks its printed states, so whatever the
// second launch knows has come through the save. States keeps the output lines that are JSON
// objects with an "upgrades" key, which leaves one entry per state command, in script order. The
// first launch buys, recolours, earns the ad reward and reloads; the second confirms what lasted,
// then tries a purchase it can't afford and the ad failure and consent paths.
std::vector<nlohmann::json> States(const GameResult& r) {
  std::vector<nlohmann::json> out;
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line)) {
    // With exceptions off, a line that isn't JSON becomes a discarded value, for which is_object
    // is false, so it is skipped.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("upgrades")) out.push_back(j);
  }
  return out;
}

}  // namespace

TEST_F(ScriptRun, UpgradesColourMusicAndTheRewardLastOverADayAndARun) {
  const std::string saves = (dir_ / "saves").string();
  const std::string first =
      "type ShopNameInput \"Tour Shop\"\nwait 5\n"
      "press DebugToggle\npress DebugMoney1000\npress DebugMoney1000\npress DebugMoney1000\npress CloseDebug\n"
      "press UpgradesButton\npress BuyExpand\npress BuyCanColor\npress ColorButton\n"
      "slider RedSlider 0.2\nslider GreenSlider 0.6\nslider BlueSlider 0.4\npress CloseColor\n"
      "press LoadRewarded\npress CloseUpgrades\nwait 1.5\nstate\n"
      "press RewardButton\nwait 5.5\npress CloseAd\nwait 0.5\n"
      "press SettingsButton\npress MusicButton\npress CloseSettings\n"
      "teleport 3 0 0\naimat 9 1.6 0\naxis Vertical 1\nwait 1.5\naxis Vertical 0\nstate\n"
      "reload\nstate\n";
  const GameResult r1 = RunCornershop({"--script", Script(first).string(), "--save-dir", saves}, dir_);
  ASSERT_EQ(r1.code, 0) << r1.err;
  const auto s1 = States(r1);
  // The states follow the purchases, the reward and walk, and the reload.
  ASSERT_EQ(s1.size(), 3u) << r1.out;
  // 700 + 3000, less the side room (2500) and colouring (800).
  EXPECT_EQ(s1[0]["balance"], 400.0);
  EXPECT_EQ(s1[0]["ads"]["rewardButton"], true);
  const std::vector<std::string> bought = s1[0]["toasts"];
  EXPECT_EQ(std::count(bought.begin(), bought.end(), "ITEM UNLOCKED!"), 2) << s1[0]["toasts"];
  // 400 left after the purchases plus the 250 reward.
  EXPECT_EQ(s1[1]["balance"], 650.0);
  EXPECT_EQ(s1[1]["ads"]["rewardButton"], false);
  EXPECT_EQ(s1[1]["settings"]["music"], false);
  // The walk starts at x = 3, facing along +x, so passing 6.5 takes an open wall.
  EXPECT_GT(s1[1]["player"]["position"][0].get<double>(), 6.5) << "walked through the opened wall";
  for (const auto& s : {s1[1], s1[2]}) {
    EXPECT_EQ(s["upgrades"]["wallShown"], false);
    EXPECT_NEAR(s["upgrades"]["color"][1].get<double>(), 0.6, 0.02);
  }
  // Kept as read, because the slider lands only near 0.2. The second launch is compared with this
  // value to 1e-6.
  const double red = s1[2]["upgrades"]["color"][0];
  EXPECT_NEAR(red, 0.2, 0.02);

  // No name is typed this time: the save already holds one, so the script can go straight to the
  // upgrades.
  const GameResult r2 = RunCornershop(
      {"--script", Script("wait 1\npress UpgradesButton\nstate\npress BuyExpandLV2\nstate\n"
                     "adfail rewarded \"no fill\"\npress LoadRewarded\nwait 1.5\nadconsent required\nreload\n"
                     "frames 3\nstate\npress ConsentDecline\nframes 3\nstate\n", "run2.txt").string(),
       "--save-dir", saves},
      dir_);
  ASSERT_EQ(r2.code, 0) << r2.err;
  const auto s2 = States(r2);
  ASSERT_EQ(s2.size(), 4u);
  EXPECT_EQ(s2[0]["balance"], 650.0);
  EXPECT_EQ(s2[0]["settings"]["music"], false);
  EXPECT_EQ(s2[0]["upgrades"]["shopExpand"], true);
  EXPECT_NEAR(s2[0]["upgrades"]["color"][0].get<double>(), red, 1e-6);
  const std::vector<std::string> refused = s2[1]["toasts"];
  // The whole list is compared, so a refused purchase must show this one toast and nothing else.
  // The balance is still the 650 carried over.
  EXPECT_EQ(refused, std::vector<std::string>{"NOT ENOUGH MONEY!"});
  EXPECT_EQ(s2[1]["upgrades"]["shopExpandLV2"], false);
  // The scripted failure left no reward button; consent asked for on the next day is asked.
  EXPECT_EQ(s2[2]["ads"]["rewardButton"], false);
  EXPECT_EQ(s2[2]["ads"]["consentFormShown"], true);
  EXPECT_EQ(s2[3]["ads"]["consentFormShown"], false);
  EXPECT_EQ(s2[3]["ads"]["consent"], "obtained");
}
