// The new-game name panel: the start credit once per new save, and naming the shop.
#include <gtest/gtest.h>

#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

TEST(ShopNamePanel, NewSavePaysTheStartCreditOnceAndNamesTheShop) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  h.Frames(2);
  ASSERT_TRUE(Shown("giveName"));
  EXPECT_EQ(SaveGameData::Balance, 700.0f);
  EXPECT_EQ(LabelText("balanceText"), "700.00$");
  EXPECT_EQ(h.Keys()["Balance"], 700.0);

  ASSERT_TRUE(h.Type("ShopNameInput", "Corner \"Deli\"")) << h.error;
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

TEST(ShopNamePanel, AnEmptyNameIsAccepted) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(h.Type("ShopNameInput", "")) << h.error;
  ASSERT_TRUE(h.Press("ConfirmName")) << h.error;
  h.Frames(1);
  EXPECT_FALSE(Shown("giveName"));
  EXPECT_EQ(LabelText("ShopName"), "");
  EXPECT_EQ(h.Keys()["ShopName"], "");
}
