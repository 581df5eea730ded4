// The order basket: lines, their labels and total, the five-line limit, removing and emptying.
#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "shop_state/SaveGameData.h"

TEST(Basket, AStockLineIsPricedByItsAmountAndLabelled) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ItemSpecification* juice = Card("Beverages", "Orange Juice");  // 2.5 a unit
  ASSERT_TRUE(juice);
  h.State();
  ASSERT_TRUE(AddStock(h, juice, 4));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->ItemName->text, "Orange Juice x4");
  // 4 x 2.5 is 10: the line's label drops the zeros after the point, while the total below shows
  // two decimals.
  EXPECT_EQ(lines[0]->ItemCalculatedPrice->text, "$10");
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>10.00");
  EXPECT_EQ(LabelText("basketCountText"), "1");
  EXPECT_EQ(juice->amount, 4.0f) << "the card keeps its amount";
  EXPECT_EQ(h.State()["sounds"].back(), 9);
  EXPECT_EQ(Hub().basketButton->CurrentState(), "ScaleGlow") << "the basket button glows";
}

TEST(Basket, ALinePriceShowsToTheCentWithoutFloatNoise) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ItemSpecification* cola = Card("Beverages", "Cola");  // 1.2 a unit: 3 x 1.2f is 3.6000001f
  ASSERT_TRUE(cola);
  ASSERT_TRUE(AddStock(h, cola, 3));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->ItemCalculatedPrice->text, "$3.6");
  EXPECT_EQ(lines[0]->PriceCents, 360) << "the charge is the shown price, not the float product 3.6000001";
}

TEST(Basket, FiveLinesAtMostTheSixthIsRefusedWithItsToast) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ItemSpecification* cola = Card("Beverages", "Cola");
  ASSERT_TRUE(AddStock(h, cola, 2));
  // AddStock has set the amount to 2 and made the first line. Four more presses on the same card
  // make lines of their own instead of raising the amount of the first.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(PressObject(h, Part(cola, "BasketOrder")));
  EXPECT_EQ(Lines().size(), 5u);
  EXPECT_EQ(LabelText("basketCountText"), "5");
  h.State();
  ASSERT_TRUE(PressObject(h, Part(cola, "BasketOrder")));
  EXPECT_EQ(Lines().size(), 5u);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"MAXIMUM 5 ITEM/ORDER"}));
  // Five lines of 2 x 1.2 are 12.00; a sixth that slipped into the sum would make it 14.40.
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>12.00");
  // A removed line frees its place in the same frame.
  Lines()[2]->RemoveOrder();
  // No frame has run since the removal, so the limit has to go by the lines still in the basket,
  // not by the objects still in the scene.
  cola->CreateList();
  EXPECT_EQ(Lines().size(), 5u);
}

TEST(Basket, AFurnitureLineIsOnePieceWhateverTheCardsAmount) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(OpenTab(h, "Furnitures"));
  ItemSpecification* shelf = Card("Furnitures", "Single Shelf");
  ASSERT_TRUE(shelf);
  shelf->amount = 7.0f;  // a furniture card has no amount controls; a stray value must not count
  ASSERT_TRUE(PressObject(h, Part(shelf, "SimpleAdding")));
  ASSERT_TRUE(PressObject(h, Part(shelf, "SimpleAdding")));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // Two presses make two lines of one piece at 15000 cents each; the stray 7 would have made
  // 105000.
  for (auto* l : lines) {
    EXPECT_EQ(l->Quanity, 1.0f);
    EXPECT_EQ(l->PriceCents, 15000);
    EXPECT_EQ(l->ItemName->text, "Single Shelf x1");
    EXPECT_EQ(l->MyItemType, "Furnitures");
  }
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>300.00");
}

TEST(Basket, ZeroAmountAddsNothingRemovingAndEmptyingUpdateAtOnce) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ItemSpecification* cola = Card("Beverages", "Cola");      // 1.2
  ItemSpecification* water = Card("Beverages", "Mineral Water");  // 0.8
  // Called directly, before AddStock has given the card an amount, so the amount is still 0.
  cola->CreateList();
  EXPECT_TRUE(Lines().empty()) << "amount 0 adds nothing";
  ASSERT_TRUE(AddStock(h, cola, 3));
  ASSERT_TRUE(AddStock(h, water, 5));
  // 3 x 1.2 + 5 x 0.8 is 3.60 + 4.00. Removing the cola line, the first one added, leaves the 4.00
  // checked below.
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>7.60");
  ASSERT_TRUE(h.Press("BasketButton"));
  EXPECT_TRUE(Shown("BasketScrollView"));
  EXPECT_TRUE(Shown("OrderItem"));
  ASSERT_TRUE(PressObject(h, Lines()[0]->gameObject()->FindChild("RemoveLine")));
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>4.00");
  EXPECT_EQ(LabelText("basketCountText"), "1");
  ASSERT_TRUE(h.Press("EmptyBasket"));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>0.00");
  EXPECT_EQ(LabelText("basketCountText"), "0");
  // The list, the total and the count are checked in the same frame as the press; the line objects
  // under the scroll content are looked for only after a frame has run.
  h.Frames(1);
  EXPECT_TRUE(eng::E().Find("BasketScollContent", true)->children().empty());
  // The button that opened the basket view also closes it.
  ASSERT_TRUE(h.Press("BasketButton"));
  EXPECT_FALSE(Shown("BasketScrollView"));
  EXPECT_FALSE(Shown("OrderItem"));
}

TEST(Basket, TheNextDayStartsWithAnEmptyBasket) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(AddStock(h, Card("Beverages", "Cola"), 2));
  // The list is a static member, so a new scene does not clear it by itself. A line kept over the
  // reload would belong to the old scene and still take one of the next day's five places.
  ASSERT_EQ(UpdateTotalBalance::currentBasketItems.size(), 1u);
  ASSERT_TRUE(h.Reload());
  EXPECT_TRUE(UpdateTotalBalance::currentBasketItems.empty());
  EXPECT_EQ(Basket().totalCents, 0);
  ASSERT_TRUE(OpenComputer(h));
  // The card is looked up again, because the one used before the reload belonged to the old scene.
  ASSERT_TRUE(AddStock(h, Card("Beverages", "Cola"), 1));
  EXPECT_EQ(LabelText("basketCountText"), "1");
}
