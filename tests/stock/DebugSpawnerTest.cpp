// The debug panel: its box button shows only with both fields filled, and every bad input gets
// a clear result instead of a box.
#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxDataHolder.h"
#include "stock/DebugSpawner.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// One harness runs through the whole table, so panel text and delivered boxes carry over from case
// to case. Both fields are set anew for each row, and the result label and box count are checked
// after each attempt.
TEST(DebugPanel, BadInputsAreRefusedWithAReasonGoodOnesDeliver) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  eng::E().Find("giveName", true)->SetActive(false);
  ASSERT_TRUE(h.Press("DebugToggle"));
  h.Frames(1);
  EXPECT_FALSE(Shown("DebugSpawnBox")) << "both fields empty";
  struct Case {
    const char* item;
    const char* amount;
    const char* result;
    bool delivers;
  };
  // The message tells which check refused the input. "-5" and "13" parse as whole numbers and fail
  // the range, while "99999999999", too big for a 32-bit int, gets the same answer as "abc". Names
  // must match in case too: "cola" only earns a suggestion.
  const Case cases[] = {
      {"", "3", "Type an item and an amount", false},
      {"Cola", "", "Type an item and an amount", false},
      {"Cola", "abc", "The amount must be a whole number: \"abc\"", false},
      {"Cola", "1e9", "The amount must be a whole number: \"1e9\"", false},
      {"Cola", "2.5", "The amount must be a whole number: \"2.5\"", false},
      {"Cola", "-5", "The amount must be 0 to 12", false},
      {"Cola", "99999999999", "The amount must be a whole number: \"99999999999\"", false},
      {"Cola", "13", "The amount must be 0 to 12", false},
      {"cola", "3", "No item named \"cola\"; did you mean \"Cola\"?", false},
      {"Mlik", "3", "No item named \"Mlik\"; did you mean \"Milk\"?", false},
      {"Unknown Thing", "3", "No item named \"Unknown Thing\"", false},
      {"<size=900>Cola", "3", "No item named \"<size=900>Cola\"", false},  // quoted typing is drawn as typed
      {"Cola", " 3 ", "Delivered Cola x3", true},
      {"Milk", "0", "Delivered Milk x0", true},
  };
  // Running total over all rows, 2 at the end; an order of 0 units still counts as a box.
  size_t boxes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.item + "\" / \"" + c.amount + "\"");
    eng::E().Find("DebugItem", true)->GetComponent<eng::InputField>()->SetText(c.item);
    eng::E().Find("DebugAmount", true)->GetComponent<eng::InputField>()->SetText(c.amount);
    h.Frames(1);
    const bool filled = *c.item && *c.amount;
    EXPECT_EQ(Shown("DebugSpawnBox"), filled);
    // The button is hidden while a field is empty, so those rows call SpawnBox directly to show
    // that it checks the fields itself.
    if (filled)
      ASSERT_TRUE(h.Press("DebugSpawnBox"));
    else
      eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->SpawnBox();
    EXPECT_EQ(LabelText("DebugResult"), c.result);
    // The drawn string is compared as well, since a typed "<size=900>" must reach the screen as
    // characters and not act as a size tag.
    EXPECT_EQ(eng::E().Find("DebugResult", true)->GetComponent<eng::Text>()->DrawText(), c.result);
    boxes += c.delivers;
    EXPECT_EQ(eng::E().FindObjectsOfType<BoxDataHolder>().size(), boxes);
  }
  ASSERT_TRUE(h.Press("DebugMoney1000"));
  EXPECT_EQ(SaveGameData::Balance, 1000.0f);
  EXPECT_EQ(LabelText("DebugResult"), "Added 1000$");
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
  // A credit that is no money says so and changes nothing.
  DebugSpawner* panel = eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>();
  // Still a finite float, but far more cents than a 64-bit integer can hold.
  panel->GiveMoney(3.4e38f);
  EXPECT_EQ(LabelText("DebugResult"), "Refused 3.4E+38$");
  panel->GiveMoney(0.125f);
  EXPECT_EQ(LabelText("DebugResult"), "Added 0.13$") << "the credit as counted, to the cent";
  // 100000 cents from the button plus 13 for 0.125$ rounded; the refused credit added nothing.
  EXPECT_EQ(SaveGameData::BalanceCents, 100013);
}

TEST(DebugPanel, GhostButtonsStartOnePlacementAtATime) {
  Harness h;
  ASSERT_TRUE(h.Start());
  DebugSpawner* d = eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>();
  // With no ghost set for the fridge, the request must leave build mode off, or the shelf below
  // would be refused.
  d->SpawnFridge();
  EXPECT_EQ(LabelText("DebugResult"), "No ghost for this fixture yet");
  EXPECT_FALSE(Hub().buildingPlaceMode);
  d->prefabObjects[0] = eng::E().CreateTemplate("Ghost Shelf");
  // Filled so that the second fridge request can fail only because a placement is running.
  d->prefabObjects[2] = eng::E().CreateTemplate("Ghost Fridge");
  d->SpawnSingleShelf();
  EXPECT_TRUE(Hub().buildingPlaceMode);
  d->SpawnFridge();
  EXPECT_EQ(LabelText("DebugResult"), "A placement is running; place it first");
  // The refused fridge must leave the shelf's ghost alone in the scene.
  EXPECT_EQ(h.Objects("Ghost").size(), 1u);
  EXPECT_EQ(h.Objects("Ghost Shelf").size(), 1u);
}
