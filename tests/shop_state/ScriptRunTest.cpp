// The executable's --script mode as a user runs it: JSON on stdout, the verdict in the exit code.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameProcess.h"
#include "ShopTestSupport.h"

namespace fs = std::filesystem;

using Result = GameResult;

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
  for (const fs::path& unreadable : {dir_ / "none.txt", dir_ / "a folder"}) {
    Result r2 = RunCornershop({"--script", unreadable.string()}, dir_);
    EXPECT_EQ(r2.code, 2) << unreadable;
    EXPECT_NE(r2.err.find("script: cannot read " + unreadable.string()), std::string::npos) << r2.err;
  }
}
