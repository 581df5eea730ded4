// Deliveries spread over the floor of the delivery area and stack only once a layer is full.
#include <gtest/gtest.h>

#include "StockTestSupport.h"
#include "shop_state/GlobalVariables.h"
#include "stock/SpawnBox.h"

// The area is six boxes across and four deep: 24 on the floor, the 25th on top of one of them.
TEST(BoxPlacement, DeliveriesFillTheFloorOfTheAreaBeforeTheyStack) {
  Harness h;
  ASSERT_TRUE(h.Start()) << h.error;
  SpawnBox& spawner = *GlobalVariables::GlobalVariablesG->spawnBox;
  for (int i = 0; i < 24; ++i) {
    eng::GameObject* box = spawner.SpawnCustomBox("Cola", 1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(InDeliveryArea(box->position())) << i;
    EXPECT_LT(box->position().y, 0.2f) << i << ": on the floor while the floor has room";
  }
  eng::GameObject* top = spawner.SpawnCustomBox("Cola", 1);
  EXPECT_NEAR(top->position().y, 0.175f + 0.36f, 0.02f) << "the second layer";
  EXPECT_TRUE(InDeliveryArea(top->position()));
  EXPECT_EQ(OverlappingPair(), "");
  h.Wait(2.0f);
  EXPECT_EQ(OverlappingPair(), "") << "the pile stands as it was put down";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}
