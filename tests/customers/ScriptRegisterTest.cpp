// The register played by scripts on one save: the first run stocks a shelf; the second opens the
// shop, walks behind the counter, sees a customer called and its items laid out, scans one and
// leaves; the day's reload starts with an empty register.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../shop_state/GameProcess.h"

namespace {

// Runs the game as a separate process with a script and reads its standard output as one JSON
// document per line, so the checks see only what the state commands print. Any line that is not
// JSON, even an empty one, makes the parse throw and fails the test. The two runs of the main test
// share nothing but the save folder.
std::vector<nlohmann::json> Lines(const std::string& out) {
  std::vector<nlohmann::json> v;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) v.push_back(nlohmann::json::parse(line));
  return v;
}

}  // namespace

TEST_F(ScriptRun, ACustomerIsCalledToTheRegisterScannedAndTheNextDayStartsEmpty) {
  const auto saves = (dir_ / "saves").string();
  // Stocks through the debug panel: spawn a box of 5 Cookies, pick it up, aim at a shelf bar and
  // fill it. The last wait gives the items time to reach the shelf before the run ends.
  const std::string stock =
      "press ConfirmName\npress DebugToggle\npress DebugShelfSingle\ntype DebugItem Cookies\n"
      "type DebugAmount 5\npress DebugSpawnBox\npress CloseDebug\nwait 0.5\nteleport -3 0 2\naim StockBox\n"
      "frames 2\npress pickupButton\nwait 0.5\naim ShelfBar 1\nframes 2\npress FillButton\nwait 5\n";
  GameResult r1 = RunCornershop({"--script", Script(stock, "stock.txt").string(), "--save-dir", saves}, dir_);
  ASSERT_EQ(r1.code, 0) << r1.err;

  // Five state commands give s[0] to s[4]: behind the counter, after the 75 s wait for a customer,
  // after the scan, after leaving, and after the reload.
  const std::string serve =
      "press DebugToggle\npress DebugOpenShop\npress CloseDebug\nteleport 4.3 0 -4.5\nframes 2\nstate\n"
      "wait 75\nstate\ninteract \"Item Cookies\"\nwait 1.2\nstate\npress Leave\nframes 3\nstate\nreload\nstate\n";
  GameResult r2 =
      RunCornershop({"--script", Script(serve, "serve.txt").string(), "--save-dir", saves, "--seed", "5"}, dir_);
  ASSERT_EQ(r2.code, 0) << r2.err;
  const auto s = Lines(r2.out);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_TRUE(s[0]["register"]["cashierMode"].get<bool>());
  EXPECT_TRUE(s[0]["register"]["leaveShown"].get<bool>());
  EXPECT_EQ(s[0]["register"]["totalText"], "0.00$");

  const auto& called = s[1]["register"];
  ASSERT_FALSE(called["called"].is_null()) << called.dump();
  // The customer called must be the one at the head of the queue.
  EXPECT_EQ(called["queue"][0], called["called"]);
  ASSERT_FALSE(called["counter"].empty());
  for (const auto& item : called["counter"]) {
    EXPECT_TRUE(item["laid"].get<bool>());
    EXPECT_FALSE(item["scanned"].get<bool>());
  }

  const auto& scanned = s[2]["register"];
  // Only the first item laid out is scanned, so there is one row and the total is the price of a
  // single Cookies.
  EXPECT_TRUE(scanned["counter"][0]["scanned"].get<bool>());
  ASSERT_EQ(scanned["rows"].size(), 1u);
  EXPECT_EQ(scanned["rows"][0]["item"], "Cookies");
  EXPECT_EQ(scanned["total"].get<double>(), 2.2);
  EXPECT_EQ(scanned["totalText"], "2.20$");

  EXPECT_FALSE(s[3]["register"]["cashierMode"].get<bool>());
  EXPECT_FALSE(s[3]["player"].is_null());

  const auto& day2 = s[4]["register"];
  EXPECT_TRUE(day2["queue"].empty());
  EXPECT_TRUE(day2["rows"].empty());
  EXPECT_EQ(day2["total"].get<double>(), 0.0);
  EXPECT_EQ(day2["totalText"], "0.00$");
  EXPECT_TRUE(s[4]["customers"].empty());
}

// A name that matches nothing ends the run with exit code 2 and an error giving the script line,
// so a misspelt name cannot pass as a step that did nothing.
TEST_F(ScriptRun, InteractNamesAnInteractableObjectOrStopsTheRun) {
  GameResult r = RunCornershop({"--script", Script("interact Nothing\n").string()}, dir_);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("script line 1: interact: 0 interactable objects named Nothing*"), std::string::npos) << r.err;
}
