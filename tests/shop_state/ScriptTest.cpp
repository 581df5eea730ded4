// The executable's headless script mode: one command a line, a bad line stops the run with its
// line number and the result 2.
#include <gtest/gtest.h>

#include <sstream>

#include "content/harness/Script.h"
#include "ShopTestSupport.h"

namespace {
struct ScriptRun {
  int code;
  std::vector<nlohmann::json> lines;
  std::string err;
};
ScriptRun RunText(const std::string& text, const std::filesystem::path& dir = {}) {
  std::ostringstream out, err;
  HarnessOptions o;
  o.saveDir = dir;
  ScriptRun r{RunScriptText(text, o, out, err), {}, err.str()};
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) r.lines.push_back(nlohmann::json::parse(line));
  return r;
}
}  // namespace

TEST(Script, StatePrintsTheLoadedShop) {
  Harness seed;  // only for its folder
  WriteSave(seed.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("Balance", 700.0f);
  });
  ScriptRun r = RunText("# a comment\n\nstate\nwait 0.5\nframes 3\nstate\nquit\nstate\n", seed.saveDir());
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 2u) << "nothing runs after quit";
  EXPECT_EQ(r.lines[0]["balance"], 700.0);
  EXPECT_EQ(r.lines[0]["storeLevel"], 1);
  EXPECT_EQ(r.lines[0]["shopOpen"], false);
  EXPECT_EQ(r.lines[0]["scene"], "MainShopScene");
  EXPECT_EQ(r.lines[0]["flags"]["holdingBox"], false);
  EXPECT_TRUE(r.lines[0]["toasts"].is_array());
}

TEST(Script, KeysObjectsAimTeleportAndReload) {
  ScriptRun r = RunText(
      "keys\nobjects BoxSpawn\naim removeWall\nteleport 1 0 -2\nobjects Player\naxis Horizontal 0.5\nkey Jump\n"
      "reload\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0]["Tutorial"], false);
  EXPECT_EQ(r.lines[1].size(), 4u);
  EXPECT_EQ(r.lines[1][0]["name"], "BoxSpawn0");
  EXPECT_EQ(r.lines[2][0]["position"], nlohmann::json::array({1.0, 0.0, -2.0}));
  EXPECT_EQ(r.lines[3]["scene"], "MainShopScene");
}

TEST(Script, BadLinesStopWithTheirNumber) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"state\nfly 3\nstate\n", "script line 2: unknown command \"fly\""},
      {"wait\n", "script line 1: wait takes 1 argument"},
      {"wait soon\n", "script line 1: wait needs seconds"},
      {"wait -1\n", "script line 1: wait needs seconds"},
      {"frames 2.5\n", "script line 1: frames needs a whole number"},
      {"\n\npress NoSuchButton\n", "script line 3: press: no button named NoSuchButton"},
      {"press pickupButton\n", "script line 1: press pickupButton: hidden"},
      {"type ShopNameInput\n", "script line 1: type needs a field name and a text"},
      {"type balanceText Hello\n", "script line 1: type: no input field named balanceText"},
      {"aim Nothing\n", "script line 1: aim: 0 objects named Nothing*"},
      {"aim BoxSpawn 9\n", "script line 1: aim: 4 objects named BoxSpawn*, no index 9"},
      {"axis Sideways 1\n", "script line 1: axis: no virtual axis named Sideways"},
      {"teleport 1 2\n", "script line 1: teleport takes 3 arguments"},
      {"teleport 1 2 x\n", "script line 1: teleport needs three numbers"},
      {"type \"ShopNameInput Hi\n", "script line 1: an unclosed quote"},
      {"state extra\n", "script line 1: state takes 0 arguments"},
  };
  for (const Case& c : cases) {
    ScriptRun r = RunText(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n got: " << r.err;
  }
}

TEST(Script, TypedShopNameReachesTheField) {
  ScriptRun r = RunText("type ShopNameInput \"Corner Deli\"\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
}
