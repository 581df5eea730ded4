// The executable's --script mode as a user runs it: JSON on stdout, the verdict in the exit code.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameProcess.h"
#include "ShopTestSupport.h"

namespace fs = std::filesystem;

using Result = GameResult;

// The save is written by this process and read by the game's own, so the value really travels
// through the file. Each printing command answers with one line of JSON, in script order, which is
// why two getline calls separate state from keys.
TEST_F(ScriptRun, StatePrintsTheBalanceOfTheSavedShop) {
  const fs::path saves = dir_ / "saves";
  WriteSave(saves, [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("Balance", 42.5f);
  });
  Result r = RunCornershop({"--script", Script("state\nkeys\n").string(), "--save-dir", saves.string()}, dir_);
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string state, keys;
  std::getline(lines, state);
  std::getline(lines, keys);
  EXPECT_EQ(nlohmann::json::parse(state)["balance"], 42.5);
  EXPECT_EQ(nlohmann::json::parse(keys)["Balance"], 42.5);
}

TEST_F(ScriptRun, FreshRunStartsANewShopInATemporaryFolder) {
  Result r = RunCornershop({"--script", Script("state\n").string()}, dir_);
  ASSERT_EQ(r.code, 0) << r.err;
  // All of stdout is parsed as one document, so any stray text the program printed there would
  // fail the test.
  auto state = nlohmann::json::parse(r.out);
  EXPECT_EQ(state["balance"], 700.0);  // a new save: the name panel pays the start credit
  EXPECT_EQ(state["storeLevel"], 1);
  EXPECT_EQ(state["scene"], "MainShopScene");
}

TEST_F(ScriptRun, BadLineStopsWithItsNumberAndCodeTwo) {
  Result r = RunCornershop({"--script", Script("state\nwait 1\npress Nowhere\nstate\n").string()}, dir_);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("script line 3: press: no button named Nowhere"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "only the state before the bad line";
  fs::create_directories(dir_ / "a folder");  // opens as a stream that reads nothing
  // A missing file and a folder must give the same message and code, though only the first fails
  // to open.
  for (const fs::path& unreadable : {dir_ / "none.txt", dir_ / "a folder"}) {
    Result r2 = RunCornershop({"--script", unreadable.string()}, dir_);
    EXPECT_EQ(r2.code, 2) << unreadable;
    EXPECT_NE(r2.err.find("script: cannot read " + unreadable.string()), std::string::npos) << r2.err;
  }
}

// A player places a shelf with the debug panel, fills a bar from a delivered box, and finds it
// filled when the program starts again on the same save.
TEST_F(ScriptRun, AShelfFilledInOneRunIsFilledInTheNext) {
  const fs::path saves = dir_ / "saves";
  // The order matters: an open panel refuses presses on the HUD, so the name is confirmed before
  // DebugToggle, and CloseDebug comes before the box is picked up and the bar filled. The shelf
  // must be placed before a bar can be aimed at.
  const std::string fill =
      "press ConfirmName\npress DebugToggle\npress DebugShelfSingle\ntype DebugItem Cookies\n"
      "type DebugAmount 3\npress DebugSpawnBox\npress CloseDebug\nwait 0.5\nteleport -3 0 2\naim StockBox\nframes 2\n"
      "press pickupButton\nwait 0.5\naim ShelfBar 1\nframes 2\npress FillButton\nwait 3\nstate\n";
  Result first = RunCornershop({"--script", Script(fill).string(), "--save-dir", saves.string()}, dir_);
  ASSERT_EQ(first.code, 0) << first.err;
  const auto before = nlohmann::json::parse(first.out);
  ASSERT_EQ(before["shelves"].size(), 1u);
  EXPECT_NE(std::find(before["toasts"].begin(), before["toasts"].end(), "ITEM ADDED x3"), before["toasts"].end());

  // This script confirms no name: the first run left a started shop in the folder, so the name
  // panel does not come up.
  Result second = RunCornershop({"--script", Script("wait 0.3\nstate\n").string(), "--save-dir", saves.string()}, dir_);
  ASSERT_EQ(second.code, 0) << second.err;
  const auto after = nlohmann::json::parse(second.out);
  ASSERT_EQ(after["shelves"].size(), 1u);
  const auto& unit = after["shelves"][0];
  // The same id shows that this is the saved unit itself and not a new shelf of the same kind.
  EXPECT_EQ(unit["id"], before["shelves"][0]["id"]);
  EXPECT_EQ(unit["kind"], "Shelf - Single");
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(unit["position"][i].get<double>(), before["shelves"][0]["position"][i].get<double>(), 1e-4) << i;
  // Index 1 is the bar that "aim ShelfBar 1" chose in the first run.
  const auto& bar = unit["bars"][1];
  EXPECT_EQ(bar["item"], "Cookies");
  EXPECT_EQ(bar["tag"], "2.2$");
  int occupied = 0;
  // Each occupied slot adds one, so the sum must equal the 3 units typed into DebugAmount.
  for (const auto& s : bar["slots"]) occupied += s["occupied"].get<bool>();
  EXPECT_EQ(occupied, 3);

  // A third run erases the bar: the goods come back as a box.
  const std::string erase = "wait 0.3\npress EraserButton\naim ShelfBar 1\nframes 2\npress eraseShelfButton\nwait 0.3\nstate\n";
  Result third = RunCornershop({"--script", Script(erase).string(), "--save-dir", saves.string()}, dir_);
  ASSERT_EQ(third.code, 0) << third.err;
  const auto erased = nlohmann::json::parse(third.out);
  // The whole list is compared, so these two toasts must be the only ones, in this order. Toasts
  // belong to one run: the first run's "ITEM ADDED x3" must not be among them.
  EXPECT_EQ(erased["toasts"], nlohmann::json::array({"Cookies x3 HAS ARRIVED!", "SHELF ERASED!"}));
  int cookies = 0;
  // Adds up units over all the boxes, so the check holds however the goods are divided among them.
  for (const auto& b : erased["boxes"]) cookies += b["item"] == "Cookies" ? b["units"].get<int>() : 0;
  EXPECT_EQ(cookies, 3);
  // The shelf itself stays, with its bar emptied; together with the count above, the goods are
  // neither lost nor doubled.
  for (const auto& s : erased["shelves"][0]["bars"][1]["slots"]) EXPECT_FALSE(s["occupied"].get<bool>());
}
