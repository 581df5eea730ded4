// The new-game name panel: the start credit once per new save, and naming the shop.
#include <gtest/gtest.h>

#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"
#include "engine/ui/UiTestDriver.h"

TEST(ShopNamePanel, NewSavePaysTheStartCreditOnceAndNamesTheShop) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(2);
  ASSERT_TRUE(Shown("giveName"));
  EXPECT_EQ(SaveGameData::Balance, 700.0f);
  EXPECT_EQ(LabelText("balanceText"), "700.00$");
  EXPECT_EQ(h.Keys()["Balance"], 700.0);

  // Typed without Enter, the panel waits for its button.
  ASSERT_TRUE(eng::UiTestDriver::Type("ShopNameInput", "Corner \"Deli\"", false)) << eng::UiTestDriver::LastReason();
  h.Frames(1);
  ASSERT_TRUE(Shown("giveName"));
  ASSERT_TRUE(h.Press("ConfirmName")) << h.error;
  h.Frames(1);
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_EQ(LabelText("ShopName"), "Corner \"Deli\"");
  EXPECT_EQ(h.Keys()["ShopName"], "Corner \"Deli\"");

  // The next day and the next run keep the name and pay nothing more.
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Frames(2);
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_EQ(LabelText("ShopName"), "Corner \"Deli\"");
  EXPECT_EQ(SaveGameData::Balance, 700.0f);
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// Enter in the field confirms as the button does (the harness's type ends with Enter).
TEST(ShopNamePanel, AnEmptyNameIsAcceptedAndEnterConfirmsIt) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Type("ShopNameInput", "")) << h.error;
  h.Frames(1);
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_EQ(LabelText("ShopName"), "");
  EXPECT_EQ(h.Keys()["ShopName"], "");
}

// The name is drawn as typed on every later day and run: a tag in it is part of the name, never a
// look for the HUD.
TEST(ShopNamePanel, TagsInTheTypedNameAreDrawnAsText) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Type("ShopNameInput", "<size=900>X")) << h.error;
  auto drawn = [] {
    const eng::Text* label = eng::E().Find("ShopName", true)->GetComponent<eng::Text>();
    const std::vector<eng::TextRun> runs = label->Runs();
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs.empty() || runs[0].colored);
    return label->DrawText();
  };
  EXPECT_EQ(drawn(), "<size=900>X");
  ASSERT_TRUE(h.Reload()) << h.error;
  EXPECT_EQ(drawn(), "<size=900>X");
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(drawn(), "<size=900>X");
}

// Bytes of no whole character and control characters never reach the save from the field, and
// an older save that holds them shows its name clean.
TEST(ShopNamePanel, TheNameIsSavedAndShownAsCleanText) {
  {
    Harness h;
    ASSERT_TRUE(h.Start()) << h.error;
    ASSERT_TRUE(h.Type("ShopNameInput", "Caf\xC3\xA9\xC2\x85\x80 \xE2\x82" "Deli\xC0\x80")) << h.error;
    EXPECT_EQ(h.Keys()["ShopName"], "Caf\xC3\xA9 Deli");
  }

  Harness old;
  WriteSave(old.saveDir(), [] {
    eng::SaveStore::Save("Tutorial", false);
    eng::SaveStore::Save("ShopName", std::string("Corner\x7F\xC2\x9F \xFF" "De\tli\xF0\x9F"));
  });
  ASSERT_TRUE(old.Start()) << old.error;
  EXPECT_EQ(LabelText("ShopName"), "Corner Deli");
}

// The credit belongs to the new game the load found, not to the panel: shown again on a later
// day, the panel pays nothing.
TEST(ShopNamePanel, ThePanelShownOnALaterDayPaysNoCredit) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Press("ConfirmName")) << h.error;
  ASSERT_TRUE(h.Reload()) << h.error;
  ASSERT_EQ(SaveGameData::BalanceCents, 70000);
  eng::E().Find("giveName", true)->SetActive(true);
  h.Frames(3);
  EXPECT_EQ(SaveGameData::BalanceCents, 70000);
}
