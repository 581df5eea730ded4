// A player's scripts on one save: the first run stocks a shelf, the second opens the shop with
// the debug toggle and waits for a customer to shop; what it took stays gone after the day's
// reload and in a third run, and no customer outlives the reload.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../shop_state/GameProcess.h"

namespace {

std::vector<nlohmann::json> States(const std::string& out) {
  std::vector<nlohmann::json> v;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) v.push_back(nlohmann::json::parse(line));
  return v;
}

int OnBar(const nlohmann::json& state) {
  int n = 0;
  for (const auto& unit : state["shelves"])
    for (const auto& bar : unit["bars"])
      for (const auto& slot : bar["slots"]) n += slot["occupied"].get<bool>();
  return n;
}

}  // namespace

TEST_F(ScriptRun, ACustomerShopsInTheSecondRunAndWhatItTookStaysGone) {
  const auto saves = (dir_ / "saves").string();
  const std::string stock =
      "press ConfirmName\npress DebugToggle\npress DebugShelfSingle\ntype DebugItem Cookies\n"
      "type DebugAmount 5\npress DebugSpawnBox\npress CloseDebug\nwait 0.5\nteleport -3 0 2\naim StockBox\n"
      "frames 2\npress pickupButton\nwait 0.5\naim ShelfBar 1\nframes 2\npress FillButton\nwait 5\nstate\n";
  GameResult r1 = RunCornershop({"--script", Script(stock, "stock.txt").string(), "--save-dir", saves}, dir_);
  ASSERT_EQ(r1.code, 0) << r1.err;
  ASSERT_EQ(OnBar(States(r1.out).back()), 5);

  const std::string shop =
      "press DebugToggle\npress DebugOpenShop\npress CloseDebug\nstate\nwait 70\nstate\nreload\nwait 0.5\nstate\n";
  GameResult r2 =
      RunCornershop({"--script", Script(shop, "shop.txt").string(), "--save-dir", saves, "--seed", "5"}, dir_);
  ASSERT_EQ(r2.code, 0) << r2.err;
  const auto s = States(r2.out);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_TRUE(s[0]["shopOpen"].get<bool>());
  int bought = 0;
  for (const auto& c : s[1]["customers"]) bought += int(c["basket"].size());
  EXPECT_GT(bought, 0) << s[1]["customers"].dump();
  const int left = OnBar(s[2]);
  EXPECT_LE(left, OnBar(s[1]));
  EXPECT_LE(left, 5 - bought);
  EXPECT_TRUE(s[2]["customers"].empty());
  EXPECT_FALSE(s[2]["shopOpen"].get<bool>());
  EXPECT_EQ(s[2]["peopleInside"], 0);

  GameResult r3 = RunCornershop({"--script", Script("wait 0.5\nstate\n", "look.txt").string(), "--save-dir", saves}, dir_);
  ASSERT_EQ(r3.code, 0) << r3.err;
  EXPECT_EQ(OnBar(States(r3.out).back()), left);
}
