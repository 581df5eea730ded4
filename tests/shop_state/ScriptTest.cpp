// The executable's headless script mode: one command a line, a bad line stops the run with its
// line number and the result 2.
#include <gtest/gtest.h>

#include <sstream>

#include "content/harness/Script.h"
#include "ShopTestSupport.h"

namespace {
// Runs script text inside the test process and checks what comes back: the result code, the JSON
// printed and the error text. RunText hands the text to RunScriptText with string streams, then
// packs the outcome into a ScriptRun, whose lines hold one parsed value per printed line, in print
// order. Tests therefore index lines by counting the commands that print, not the commands in the
// script. A test that needs a starting save writes it with WriteSave into a Harness's folder first
// and passes that folder to RunText.
struct ScriptRun {
  int code;
  std::vector<nlohmann::json> lines;
  std::string err;
};
ScriptRun RunText(const std::string& text, const std::filesystem::path& dir = {}) {
  std::ostringstream out, err;
  HarnessOptions o;
  o.saveDir = dir;
  // Braced initializers run left to right, so err.str() is read after RunScriptText has filled the
  // stream. Moving the code behind the error text in the struct would capture an empty string.
  ScriptRun r{RunScriptText(text, o, out, err), {}, err.str()};
  // Each output line has to be JSON by itself: parse throws on anything else, which fails the
  // calling test.
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) r.lines.push_back(nlohmann::json::parse(line));
  return r;
}
}  // namespace

TEST(Script, StatePrintsTheLoadedShop) {
  Harness seed;  // only for its folder
  // WriteSave resets the engine and closes the store after writing, so this has to come before
  // RunText starts its own run on the folder.
  WriteSave(seed.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("Balance", 700.0f);
  });
  // The comment and the blank line are skipped, and wait and frames print nothing. Of the three
  // state commands only the two before quit print, hence two lines.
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
  // Nine commands give four lines: keys, both objects commands and state print one each, while
  // aim, teleport, axis, key and reload print nothing.
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0]["Tutorial"], false);
  // objects matches by the start of the name, so BoxSpawn finds four objects, with BoxSpawn0
  // first.
  EXPECT_EQ(r.lines[1].size(), 4u);
  EXPECT_EQ(r.lines[1][0]["name"], "BoxSpawn0");
  // An objects line is an array even for a single match. The position is the one teleport set two
  // commands earlier, which shows that commands take effect in script order.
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
      {"keys ../SaveFile.es3\n", "script line 1: keys: \"../SaveFile.es3\" is not a save file name"},
      {"teleport 1 2 x\n", "script line 1: teleport needs three numbers"},
      {"type \"ShopNameInput Hi\n", "script line 1: an unclosed quote"},
      {"state extra\n", "script line 1: state takes 0 arguments"},
      {"press Plus 0\n", "script line 1: press: 0 shown pressable objects named Plus, no index 0"},
      {"press DebugToggle one\n", "script line 1: press's index must be a whole number from 0"},
      {"press DebugToggle 0 1\n", "script line 1: press takes 1 to 2 arguments"},
      {"aimat 1 2\n", "script line 1: aimat takes 3 arguments"},
      {"aimat 1 2 north\n", "script line 1: aimat needs three numbers"},
      {"text\n", "script line 1: text takes 1 to 2 arguments"},
      {"text Nothing\n", "script line 1: text: 0 shown labels named Nothing, no index 0"},
      {"text ShopName 1\n", "script line 1: text: 1 shown labels named ShopName, no index 1"},
      {"text ShopName -1\n", "script line 1: text's index must be a whole number from 0"},
      {"slider slider01\n", "script line 1: slider takes 2 arguments"},
      {"slider slider01 high\n", "script line 1: slider needs a value"},
      {"slider slider01 2\n", "script line 1: slider: no shown slider named slider01"},
      {"adfail banner\n", "script line 1: adfail takes interstitial or rewarded"},
      {"adconsent maybe\n", "script line 1: adconsent takes required or notrequired"},
      // The door still turns from the first tap: the game refuses the second.
      {"interact EntranceDoorLeft\ninteract EntranceDoorLeft\n",
       "script line 2: interact: EntranceDoorLeft refused the tap"},
  };
  for (const Case& c : cases) {
    // Each case is a run of its own, so a script can't lean on what an earlier case did.
    ScriptRun r = RunText(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    // The message is looked for inside the error text, so other output around it doesn't fail the
    // case.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n got: " << r.err;
  }
}

// The quotes keep a name with a space together as one argument. The result 0 is the check here,
// since type stops the run with 2 when it finds no input field of that name.
TEST(Script, TypedShopNameReachesTheField) {
  ScriptRun r = RunText("type ShopNameInput \"Corner Deli\"\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
}

// The catalogue cards repeat their buttons' names: an index picks the card, in the order the
// screen shows them, hidden and locked cards' buttons not counted.
TEST(Script, PressWithAnIndexOrdersTheSecondCardsItem) {
  // Naming the shop comes first because a new save opens with the name panel. Card 1 then gets two
  // Plus presses and card 0 one, and card 1 is ordered before card 0, so a mixed-up index would
  // show in the item, the quantity or the basket order.
  ScriptRun r = RunText(
      "type ShopNameInput Deli\n" + kTapComputerLines + "wait 0.25\n"
      "text ItemName 1\npress Plus 1\npress Plus 1\npress Plus 0\npress BasketOrder 1\nstate\n"
      "press BasketOrder 0\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // One line from text and one from each of the two states.
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0], (nlohmann::json{{"name", "ItemName"}, {"text", "Orange Juice"}}));
  ASSERT_EQ(r.lines[1]["basket"].size(), 1u);
  EXPECT_EQ(r.lines[1]["basket"][0]["item"], "Orange Juice");
  // Only card 1's two presses count here; the single Plus on card 0 must not leak into this
  // amount.
  EXPECT_EQ(r.lines[1]["basket"][0]["quantity"], 2);
  ASSERT_EQ(r.lines[2]["basket"].size(), 2u);
  // The later order goes behind the first, so Cola sits at index 1 although its card is shown
  // first.
  EXPECT_EQ(r.lines[2]["basket"][1]["item"], "Cola");
  EXPECT_EQ(r.lines[2]["basket"][1]["quantity"], 1);
}

// aim and aimat run a frame: the state right after names what the look-ray hit, and a box's id.
TEST(Script, AimedObjectAndItsIdShowRightAfterTheAim) {
  // The debug panel spawns a box of 2 Cola, and the wait gives it time to arrive before the aim.
  // The three states then follow a look at the box, at a point on the floor and at the back wall.
  ScriptRun r = RunText(
      "type ShopNameInput Deli\npress DebugToggle\ntype DebugItem Cola\n"
      "type DebugAmount 2\npress DebugSpawnBox\npress CloseDebug\nwait 3\n"
      "teleport -3 0 2\naim StockBox\nstate\naimat 0 0 1.5\nstate\nteleport 0 0 -2\naimat 0 1.5 -5\nstate\n");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 3u);
  // With exactly one box in the shop, boxes[0] must be the one aimed at, which makes the id
  // comparison below valid.
  ASSERT_EQ(r.lines[0]["boxes"].size(), 1u);
  EXPECT_EQ(r.lines[0]["aimed"], "StockBox");
  EXPECT_EQ(r.lines[0]["aimedId"], r.lines[0]["boxes"][0]["id"]);
  EXPECT_EQ(r.lines[1]["aimed"], "Floor");
  // Only the box has an id to report: on the floor and the wall aimedId is null.
  EXPECT_EQ(r.lines[1]["aimedId"], nullptr);
  EXPECT_EQ(r.lines[2]["aimed"], "removeWallLV2");
  EXPECT_EQ(r.lines[2]["aimedId"], nullptr);
}

// The state shows the name as the HUD shows it, and the bar's own fill beside the saved value.
TEST(Script, StateHasTheShopNameAndTheXpBarsFill) {
  Harness seed;  // only for its folder
  WriteSave(seed.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("ShopName", std::string("<b>Deli</b>"));
    // 0.25 has an exact binary form, so the saved float equals the double in the JSON and the
    // checks below need no tolerance.
    eng::SaveStore::Save("XPFill", 0.25f);
  });
  ScriptRun r = RunText("state\ntext ShopName\n", seed.saveDir());
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 2u);
  // The tags come back as plain characters, both here and from the text command below, which reads
  // the label itself.
  EXPECT_EQ(r.lines[0]["shopName"], "<b>Deli</b>");
  EXPECT_EQ(r.lines[0]["xpFill"], 0.25);
  EXPECT_EQ(r.lines[0]["xpBarFill"], 0.25);
  EXPECT_EQ(r.lines[0]["aimedId"], nullptr);
  EXPECT_EQ(r.lines[1]["text"], "<b>Deli</b>");
}
