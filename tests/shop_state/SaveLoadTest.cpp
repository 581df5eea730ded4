// The shop's load at the first frame, the money operations and the money label, as a player
// meets them through the scene.
#include <gtest/gtest.h>

#include "engine/core/Numbers.h"
#include "engine/render/MeshRenderer.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

using eng::SaveStore;

// Starts twice on one save folder: the first start finds no "Tutorial" key and takes the new-game
// path, the second finds the key the first one wrote.
TEST(SaveLoad, NewGameShowsNamePanelAndWritesTheMarker) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_TRUE(Shown("giveName"));
  EXPECT_EQ(LabelText("ShopName"), "My Shop");
  EXPECT_EQ(LabelText("balanceText"), "700.00$");  // the panel's start credit
  EXPECT_TRUE(Shown("removeWall"));
  EXPECT_TRUE(Shown("removeWallLV2"));
  auto keys = h.Keys();
  ASSERT_TRUE(keys.contains("Tutorial"));
  // The presence of the key is what marks a started shop, not its value: false is stored here, and
  // still the second start shows no panel and sets the static to true.
  EXPECT_EQ(keys["Tutorial"], false);
  EXPECT_FALSE(SaveGameData::Tutorial);
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();

  // The marker exists from now on: the next run does not show the panel again.
  ASSERT_TRUE(h.Start());
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_TRUE(SaveGameData::Tutorial);
}

// Each value missing from the save falls back to its default: level 1, no colouring, both walls
// standing, empty lists. The balance is 0.00 and not 700.00 because the start credit comes with
// the name panel, which stays away here.
TEST(SaveLoad, SaveHoldingOnlyTutorial) {
  Harness h;
  WriteSave(h.saveDir(), [] { SaveStore::Save("Tutorial", false); });
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(LabelText("ShopName"), "My Shop");
  EXPECT_EQ(SaveGameData::Balance, 0.0f);
  EXPECT_EQ(SaveGameData::StoreLevel, 1);
  EXPECT_FALSE(SaveGameData::canColor);
  EXPECT_TRUE(Shown("removeWall"));
  EXPECT_TRUE(Shown("removeWallLV2"));
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_TRUE(SaveGameData::prefabData.empty() && SaveGameData::shelfData.empty() && SaveGameData::bigBoxData.empty());
  EXPECT_TRUE(h.Objects("StockBox").empty());
  EXPECT_TRUE(h.Objects("FurnitureBox").empty());
  EXPECT_EQ(LabelText("balanceText"), "0.00$");
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

TEST(SaveLoad, SavedShopLoadsInAFreshRun) {
  Harness h;
  // A returning player: no name panel, so no start credit.
  WriteSave(h.saveDir(), [] { SaveStore::Save("Tutorial", false); });
  ASSERT_TRUE(h.Start());
  // AddBalance writes the new balance to the save by itself, whereas the statics set directly
  // below need their saver calls to survive the next start.
  SaveGameData::AddBalance(1234.5f);
  SaveGameData::StoreLevel = 3;
  SaveGameData::SaveStoreLevel();
  SaveGameData::shopExpand = true;
  SaveGameData::SaveExpand();
  // The name contains tags, which must pass through the save and the label unchanged.
  SaveStore::Save("ShopName", std::string("Corner <b>Deli</b>"));

  ASSERT_TRUE(h.Start()) << h.error;  // the program starts again: statics as at start
  EXPECT_EQ(SaveGameData::Balance, 1234.5f);
  EXPECT_EQ(SaveGameData::StoreLevel, 3);
  EXPECT_TRUE(SaveGameData::shopExpand);
  // The two expansions are separate: buying the first removes only its own wall, and the second
  // wall still stands.
  EXPECT_FALSE(SaveGameData::shopExpandLV2);
  EXPECT_FALSE(Shown("removeWall"));
  EXPECT_TRUE(Shown("removeWallLV2"));
  EXPECT_EQ(LabelText("ShopName"), "Corner <b>Deli</b>");
  EXPECT_EQ(LabelText("balanceText"), "1234.50$");
}

// Both cases save the same red and differ only in "CanColor", so a stored colour alone must not
// reach the materials.
TEST(SaveLoad, ShopColourOnlyOnceColouringIsBought) {
  const eng::Color red{0.8f, 0.1f, 0.1f, 1.0f};
  struct Case {
    bool canColor;
    bool applied;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    Harness h;
    WriteSave(h.saveDir(), [&] {
      SaveStore::Save("Tutorial", false);
      SaveStore::Save("CanColor", c.canColor);
      SaveStore::Save("ShopColor", red);
    });
    ASSERT_TRUE(h.Start());
    SaveGameData* d = SaveGameData::SaveGameGlobal.get();
    // With no materials the loop below would pass without comparing anything.
    ASSERT_FALSE(d->ShopMaterial.empty());
    for (const auto& r : d->ShopMaterial) EXPECT_EQ(r->color == red, c.applied) << "canColor " << c.canColor;
    EXPECT_EQ(SaveGameData::canColor, c.canColor);
  }
}

// The balance has no floor at zero: 0 + 20 - 50 = -30, then -30 + 12.25 = -17.75. These amounts
// are exact in binary, so plain equality is enough.
TEST(SaveLoad, DeductBelowZeroIsSavedAndShown) {
  Harness h;
  // A returning player: no name panel, so no start credit.
  WriteSave(h.saveDir(), [] { SaveStore::Save("Tutorial", false); });
  ASSERT_TRUE(h.Start());
  SaveGameData::AddBalance(20.0f);
  SaveGameData::DeductBalance(50.0f);
  EXPECT_EQ(SaveGameData::Balance, -30.0f);
  // The save is already current before a frame has run; the label needs the frame below.
  EXPECT_EQ(SaveStore::Load<float>("Balance"), -30.0f);
  h.Frames(1);
  EXPECT_EQ(LabelText("balanceText"), "-30.00$");
  SaveGameData::DeductBalance(-12.25f);  // a negative amount raises the balance
  EXPECT_EQ(SaveStore::Load<float>("Balance"), -17.75f);
}

// The static is set without any money operation or saver, so the label has to read it each frame
// and cannot rely on being told of a change.
TEST(SaveLoad, MoneyLabelFollowsTheBalanceEveryFrame) {
  Harness h;
  ASSERT_TRUE(h.Start());
  for (float v : {12.5f, 0.004f, -0.001f, 99999.99f}) {
    SaveGameData::Balance = v;  // as any writer of the static would
    h.Frames(1);
    EXPECT_EQ(LabelText("balanceText"), eng::FormatF2(v) + "$");
  }
  // A literal text, because the loop compares the label with the formatter's own output and would
  // not notice a wrong format.
  EXPECT_EQ(LabelText("balanceText"), "99999.99$");
}

TEST(SaveLoad, SaversWriteTheirKeys) {
  Harness h;
  ASSERT_TRUE(h.Start());
  SaveGameData::prefabData = {"a"};
  SaveGameData::shelfData = {"b", "c"};
  // An empty list must be written as an empty array and not skipped, or an earlier, longer list
  // would stay in the save.
  SaveGameData::bigBoxData = {};
  SaveGameData::SavePrefabList();
  SaveGameData::SaveShelfList();
  SaveGameData::SaveBigBoxList();
  SaveGameData::canColor = true;
  SaveGameData::SaveCanColor();
  SaveGameData::shopExpandLV2 = true;
  SaveGameData::SaveExpandLV2();
  // Read after all the savers have run. Some key names differ from their fields (canColor is
  // "CanColor", shopExpandLV2 is "ShopExpandedLV2"); changing one would cut existing saves off
  // from their values.
  auto keys = h.Keys();
  EXPECT_EQ(keys["prefabData"], nlohmann::json::array({"a"}));
  EXPECT_EQ(keys["shelfData"], nlohmann::json::array({"b", "c"}));
  EXPECT_EQ(keys["bigBoxData"], nlohmann::json::array());
  EXPECT_EQ(keys["CanColor"], true);
  EXPECT_EQ(keys["ShopExpandedLV2"], true);
}
