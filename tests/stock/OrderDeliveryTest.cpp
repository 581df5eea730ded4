// Ordering: one balance test for the whole basket, then the lines delivered 0.4 s apart, each
// charged at its own delivery.
#include <gtest/gtest.h>

#include "../shop_state/KilledAtCommit.h"
#include "BoxPileSupport.h"
#include "OrderTestSupport.h"
#include "engine/core/Guid.h"
#include "shop_state/SaveGameData.h"
#include "stock/BigBoxDataHolder.h"
#include "stock/BoxDataHolder.h"

namespace {

// Collects live boxes of either kind whose direct parent's name starts with the prefix; rfind with
// position 0 matches at the start only. Both kinds count, so a furniture box under a stock spawn
// would show up too. The order is that of SceneObjects, and the callers rely on a new box coming
// last.
std::vector<eng::GameObject*> Under(const std::string& parentPrefix) {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* g : eng::E().SceneObjects(false))
    if (!g->IsDestroyed() && g->parent() && g->parent()->name.rfind(parentPrefix, 0) == 0 &&
        (g->GetComponent<BoxDataHolder>() || g->GetComponent<BigBoxDataHolder>()))
      out.push_back(g);
  return out;
}

// Cola x2 (2.40), Orange Juice x4 (10), Mineral Water x5 (4): 16.40 in all.
void FillThreeLines(Harness& h) {
  // A failing ASSERT returns from this helper only, not from the test that called it; the caller
  // runs on with the test already marked as failed.
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(AddStock(h, Card("Beverages", "Cola"), 2));
  ASSERT_TRUE(AddStock(h, Card("Beverages", "Orange Juice"), 4));
  ASSERT_TRUE(AddStock(h, Card("Beverages", "Mineral Water"), 5));
  ASSERT_TRUE(h.Press("BasketButton"));
}

// With 100 to spend: the three lines ordered, the first of them delivered.
void OrderThreeLinesHalfASecondAgo(Harness& h) {
  SaveGameData::AddBalance(100.0f);
  FillThreeLines(h);
  ASSERT_TRUE(h.Press("OrderItem"));
  // Between the first delivery at 0.4 s and the second at 0.8 s, so the callers act in the middle
  // of a running order.
  h.Wait(0.5f);
}

}  // namespace

TEST(OrderDelivery, LinesArriveFourTenthsApartEachChargedAtItsDelivery) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  SaveGameData::AddBalance(100.0f);
  FillThreeLines(h);
  // Empties the toasts and sounds gathered while the basket was filled, so the next reading holds
  // only what the order caused.
  h.State();
  ASSERT_TRUE(h.Press("OrderItem"));
  const double pressed = eng::E().time.time;  // the game time of the frame that took the press
  EXPECT_TRUE(Shown("uiBlocker"));
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"ITEMS ORDERED!"}));
  // Balance in cents after each line: 10000 - 240 = 9760, 9760 - 1000 = 8760, 8760 - 400 = 8360.
  const std::vector<std::pair<double, money::Cents>> steps = {{0.4, 9760}, {0.8, 8760}, {1.2, 8360}};
  std::vector<std::string> ids;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(SaveGameData::BalanceCents, i == 0 ? 10000 : steps[i - 1].second) << "charged only on delivery";
    while (Under("BoxSpawn").size() == i && eng::E().time.time < pressed + 2.0) h.Frames(1);
    // The loop above gives up 2 s of game time after the press, so a line that never comes fails
    // here instead of hanging the test.
    ASSERT_EQ(Under("BoxSpawn").size(), i + 1);
    // The tight tolerance works because the delivery times are whole numbers of 1/60 s frames: 24,
    // 48 and 72.
    EXPECT_NEAR(eng::E().time.time - pressed, steps[i].first, 1e-3);
    eng::GameObject* box = Under("BoxSpawn").back();
    EXPECT_TRUE(InDeliveryArea(box->position())) << "on the floor of the delivery area";
    for (eng::GameObject* earlier : Under("BoxSpawn"))
      EXPECT_TRUE(earlier == box || !Overlap(box->position(), earlier->position())) << "clear of the earlier boxes";
    EXPECT_EQ(SaveGameData::BalanceCents, steps[i].second);
    // The save holds the balance twice, as text in cents and as a float in dollars, for example
    // 9760 and 97.60. Both are read in the delivery's own frame, so neither may wait for a later
    // save.
    EXPECT_EQ(eng::SaveStore::LoadOr<std::string>("BalanceCents", ""), money::ToText(steps[i].second)) << "saved at each charge";
    EXPECT_EQ(eng::SaveStore::LoadOr<float>("Balance", 0.0f), money::ToDollars(steps[i].second));
  }
  const std::vector<std::string> items = {"Cola", "Orange Juice", "Mineral Water"};
  const std::vector<int> amounts = {2, 4, 5};
  auto boxes = Under("BoxSpawn");
  for (size_t i = 0; i < boxes.size(); ++i) {
    BoxDataHolder* b = boxes[i]->GetComponent<BoxDataHolder>();
    EXPECT_EQ(b->secretItemId, items[i]);
    EXPECT_EQ(b->secretAmount, amounts[i]);
    EXPECT_TRUE(eng::IsGuid(b->UniqueID)) << b->UniqueID;
    ids.push_back(b->UniqueID);
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  h.Frames(2);
  const auto toasts = h.State()["toasts"];
  EXPECT_EQ(toasts, nlohmann::json::array({"Cola x2 HAS ARRIVED!", "Orange Juice x4 HAS ARRIVED!",
                                           "Mineral Water x5 HAS ARRIVED!"}));
  EXPECT_FALSE(Shown("uiBlocker"));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(LabelText("TotalText"), "<color=#14EE00>$</color>0.00");
  // One for the whole order, not one for each of its three lines.
  EXPECT_EQ(CountSounds(h, 10), 1);
  h.Wait(0.5f);
  EXPECT_EQ(SaveGameData::prefabData, ids) << "each new box lists itself in the save";
  EXPECT_EQ(eng::SaveStore::LoadOr<std::vector<std::string>>("prefabData", {}), ids);
}

TEST(OrderDelivery, OneBalanceTestABasketEqualToTheBalanceGoesThroughOneCentOverIsRefused) {
  for (const float extra : {0.0f, 0.01f}) {
    SCOPED_TRACE(extra == 0.0f ? "equal" : "one cent over");
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    FillThreeLines(h);
    // The float difference need not be exactly 16.39, so the 1639 expected below needs AddBalance
    // to settle on whole cents. The basket costs 240 + 1000 + 400 = 1640 cents, which 1640 covers
    // and 1639 does not.
    SaveGameData::AddBalance(16.40f - extra);
    h.State();
    ASSERT_TRUE(h.Press("OrderItem"));
    // Past the third delivery at 1.2 s; after a refusal, the same time lets a box delivered by
    // mistake turn up.
    h.Wait(1.5f);
    const auto toasts = h.State()["toasts"];
    ASSERT_FALSE(toasts.empty());
    if (extra == 0.0f) {
      EXPECT_EQ(toasts[0], "ITEMS ORDERED!");
      EXPECT_EQ(Under("BoxSpawn").size(), 3u);
      EXPECT_EQ(SaveGameData::BalanceCents, 0);
      EXPECT_TRUE(Lines().empty());
    } else {
      EXPECT_EQ(toasts, nlohmann::json::array({UpdateTotalBalance::kNotEnoughMoney}));
      EXPECT_TRUE(Under("BoxSpawn").empty());
      EXPECT_EQ(SaveGameData::BalanceCents, 1639);
      EXPECT_EQ(Lines().size(), 3u) << "a refused order leaves the basket";
      EXPECT_FALSE(Shown("uiBlocker"));
      EXPECT_TRUE(h.Press("OrderItem")) << "the screen takes input again";
    }
  }
}

TEST(OrderDelivery, AFurnitureLineDeliversOneListedFurnitureBox) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  SaveGameData::AddBalance(1000.0f);
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(OpenTab(h, "Furnitures"));
  ASSERT_TRUE(PressObject(h, Part(Card("Furnitures", "Fridge"), "SimpleAdding")));
  ASSERT_TRUE(h.Press("BasketButton"));
  h.State();
  ASSERT_TRUE(h.Press("OrderItem"));
  h.Wait(0.5f);
  auto boxes = Under("FurnitureSpawn");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Under("BoxSpawn").empty());
  BigBoxDataHolder* box = boxes[0]->GetComponent<BigBoxDataHolder>();
  EXPECT_EQ(boxes[0]->name, "FurnitureBox Fridge");
  EXPECT_EQ(box->myType, "Fridge");
  EXPECT_TRUE(eng::IsGuid(box->UniqueID));
  // Exact equality: a furniture box takes its spawn point's own position, while stock boxes are
  // given places in the delivery area.
  EXPECT_EQ(boxes[0]->position(), boxes[0]->parent()->position());
  EXPECT_EQ(SaveGameData::BalanceCents, 60000);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"ITEMS ORDERED!", "Fridge x1 ORDERED!"}));
  EXPECT_EQ(SaveGameData::bigBoxData, std::vector<std::string>{box->UniqueID});
  EXPECT_EQ(h.Keys()[box->UniqueID + "myType"], "Fridge");
  // The next day brings it back at a furniture spawn point, not as a new box.
  ASSERT_TRUE(h.Reload());
  // Looked up again because the reload rebuilds the scene. The id is compared with the saved list
  // rather than through the box pointer taken before the reload.
  boxes = Under("FurnitureSpawn");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->GetComponent<BigBoxDataHolder>()->UniqueID, SaveGameData::bigBoxData[0]);
  EXPECT_EQ(SaveGameData::bigBoxData.size(), 1u);
}

TEST(OrderDelivery, ALineWithoutCatalogueEntryIsSkippedWithoutCharge) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  SaveGameData::AddBalance(50.0f);
  FillThreeLines(h);
  // Renamed once it is in the basket, and it is the middle line, so the Mineral Water after it
  // shows that the order carries on past a line it cannot deliver.
  Lines()[1]->ItemID = "Discontinued Juice";  // the catalogue no longer knows it
  ASSERT_TRUE(h.Press("OrderItem"));
  h.Wait(1.5f);
  EXPECT_EQ(Under("BoxSpawn").size(), 2u);
  // The 1000 cents of the renamed line stay in the balance, which leaves 4360.
  EXPECT_EQ(SaveGameData::BalanceCents, 5000 - 240 - 400);
  EXPECT_TRUE(ErrorsContain(h, "Discontinued Juice"));
  EXPECT_FALSE(Shown("uiBlocker"));
}

TEST(OrderDelivery, ASecondOrderWhileOneRunsIsRefused) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  OrderThreeLinesHalfASecondAgo(h);
  EXPECT_FALSE(h.Press("OrderItem")) << "the blocker covers the screen";
  Basket().StartOrder();  // and the order itself refuses
  EXPECT_TRUE(Basket().OrderRunning());
  // 2.5 s after the press in all. Three boxes, 8360 cents and a single order sound then show that
  // the second call added nothing to the running order.
  h.Wait(2.0f);
  EXPECT_EQ(Under("BoxSpawn").size(), 3u);
  EXPECT_EQ(SaveGameData::BalanceCents, 8360);
  EXPECT_FALSE(Basket().OrderRunning());
  EXPECT_EQ(CountSounds(h, 10), 1);
}

TEST(OrderDelivery, ClosingTheScreenMidOrderDoesNotStopTheDeliveries) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  OrderThreeLinesHalfASecondAgo(h);
  ASSERT_TRUE(h.Press("CloseComputer")) << "the close button stays above the blocker";
  EXPECT_FALSE(Shown("ComputerUI"));
  h.Wait(1.0f);
  EXPECT_EQ(Under("BoxSpawn").size(), 3u);
  EXPECT_EQ(SaveGameData::BalanceCents, 8360);
  // With the screen closed the blocker would not be seen in any case, so the screen is reopened
  // before asking whether it was released.
  ASSERT_TRUE(TapComputer(h));
  EXPECT_FALSE(Shown("uiBlocker")) << "released at the order's end";
  EXPECT_TRUE(Lines().empty());
}

TEST(OrderDelivery, AnEmptyBasketOrderDeliversNothing) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  h.State();
  // Called directly on an empty basket: a total of 0 against a balance of 0 passes the test, so
  // the order is announced and ends without a line.
  Basket().StartOrder();
  h.Frames(2);
  const auto s = h.State();
  EXPECT_EQ(s["toasts"], nlohmann::json::array({"ITEMS ORDERED!"}));
  EXPECT_EQ(s["sounds"].back(), 10);
  EXPECT_FALSE(Shown("uiBlocker"));
  // Takes the balance to -500 cents, so even a total of 0 is more than there is and the same empty
  // order is refused.
  SaveGameData::DeductBalance(5.0f);
  Basket().StartOrder();
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({UpdateTotalBalance::kNotEnoughMoney}));
}

// The day's reload requested in the very frame a line arrives (a "Start next day" tap in that
// frame): the box charged for is saved and comes back with the next day.
TEST(OrderDelivery, ALineArrivingInTheFrameOfTheDaysReloadComesBackWithItsCharge) {
  struct Case {
    const char* tab;
    const char* item;
  };
  for (const Case& c : {Case{"Furnitures", "Fridge"}, Case{"Beverages", "Cola"}}) {
    SCOPED_TRACE(c.item);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    SaveGameData::AddBalance(1000.0f);
    ASSERT_TRUE(OpenComputer(h));
    ASSERT_TRUE(OpenTab(h, c.tab));
    ItemSpecification* card = Card(c.tab, c.item);
    ASSERT_NE(card, nullptr);
    // Compared as a std::string, since == on two const char pointers would compare addresses.
    // Furniture cards have no amount, so they are added by SimpleAdding instead of AddStock.
    if (std::string(c.tab) == "Furnitures") {
      ASSERT_TRUE(PressObject(h, Part(card, "SimpleAdding")));
    } else {
      ASSERT_TRUE(AddStock(h, card, 1));
    }
    ASSERT_TRUE(h.Press("BasketButton"));
    ASSERT_TRUE(h.Press("OrderItem"));
    // The loop below stops when one more frame would reach this time. With 0.4 s and frames of
    // 1/60 s it runs 23 frames and leaves the 24th, the delivering one, to Reload. The epsilon
    // counts a sum that rounding leaves a hair short as having arrived.
    const double deliveryAt = eng::E().time.time + UpdateTotalBalance::kLineInterval;
    const float dt = 1.0f / 60.0f;
    while (eng::E().time.time + dt + eng::kTimeEpsilon < deliveryAt) h.Frames(1);
    const money::Cents before = SaveGameData::BalanceCents;
    ASSERT_TRUE(h.Reload()) << h.error;  // its first frame delivers the line, its end loads "Blank"
    // Guards the test's own timing: had the line not arrived in that frame, the expectations below
    // would say nothing about this case.
    ASSERT_LT(SaveGameData::BalanceCents, before) << "the line arrived in the reload's frame";
    h.Wait(0.5f);
    // The two lists are added up because a case fills just one of them: bigBoxData for the Fridge,
    // prefabData for the Cola.
    EXPECT_EQ(SaveGameData::bigBoxData.size() + SaveGameData::prefabData.size(), 1u) << "charged, so saved";
    EXPECT_EQ(eng::E().FindObjectsOfType<BoxDataHolder>(false).size() +
                  eng::E().FindObjectsOfType<BigBoxDataHolder>(false).size(),
              1u)
        << "and back the next day";
  }
}

// A kill at any commit of a delivery: the box is on disk exactly when its line is charged.
TEST(OrderDelivery, AKillAtAnyCommitOfADeliveryChargesExactlyTheBoxSaved) {
  PlayKilledAtEachCommit(
      "delivery", {},
      [](Harness& h) {
        SaveGameData::AddBalance(100.0f);
        if (!OpenComputer(h) || !AddStock(h, Card("Beverages", "Cola"), 3) || !h.Press("BasketButton")) return false;
        // Counting starts after the balance and the basket are set up, so the kills fall on the
        // commits of the order itself.
        StartCountingCommits();
        if (!h.Press("OrderItem")) return false;
        h.Wait(1.0f);
        return true;
      },
      [](int) {
        // Both values come from the store, not from the running game, because only what was
        // committed outlives the kill. The list and the balance have to change in one commit: with
        // two, a kill between them would leave a box without its charge or a charge without its
        // box. Three Cola cost 360 cents, so 10000 becomes 9640.
        const auto boxes = eng::SaveStore::LoadOr<std::vector<std::string>>("prefabData", {});
        EXPECT_EQ(eng::SaveStore::LoadOr<std::string>("BalanceCents", ""), boxes.empty() ? "10000" : "9640")
            << boxes.size() << " boxes saved";
      });
}
