// The computer's catalogue cards: one per entry of the tab's type in tier order, locks by store
// level, and the amount controls.
#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "shop_state/SaveGameData.h"

namespace {
std::vector<std::string> Ids(const std::vector<ItemSpecification*>& cards) {
  std::vector<std::string> out;
  for (auto* c : cards) out.push_back(c->ItemID);
  return out;
}
}  // namespace

TEST(OrderCards, EachTabListsItsTypeInTierOrderOnceShownForAFifthOfASecond) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(TapComputer(h));
  // The two waits bracket the 0.2 s delay: 0.15 s falls short of it, and the further 0.1 s makes
  // 0.25 s, just past it.
  h.Wait(0.15f);
  EXPECT_TRUE(Cards("Beverages").empty()) << "built 0.2 s after the list's first frame";
  h.Wait(0.1f);
  EXPECT_EQ(Ids(Cards("Beverages")), (std::vector<std::string>{"Cola", "Orange Juice", "Mineral Water", "Energy Drink",
                                                                 "Iced Tea", "Sparkling Wine"}));
  EXPECT_TRUE(Cards("Furnitures").empty()) << "a tab never shown has no cards yet";
  ASSERT_TRUE(OpenTab(h, "Furnitures"));
  // The catalogue lists the vending machine (tier 2) after the side cashier (tier 3); equal tiers
  // keep the catalogue's order.
  EXPECT_EQ(Ids(Cards("Furnitures")),
            (std::vector<std::string>{"Single Shelf", "Fridge", "Freezer", "Vending Machine", "Side Cashier"}));
  EXPECT_FALSE(Shown("CardList Beverages")) << "one tab open at a time";
  EXPECT_TRUE(Shown("CardList Furnitures"));
  ItemSpecification* fridge = Card("Furnitures", "Fridge");
  ASSERT_TRUE(fridge);
  EXPECT_EQ(fridge->price, 400.0f);
  EXPECT_EQ(LabelText("ItemPrice"), "$1.2") << "the first card's price in shortest number text";
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

TEST(OrderCards, LocksFollowTheStoreLevelEachTimeTheScreenShows) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(OpenTab(h, "Furnitures"));
  struct Case {
    const char* type;
    const char* id;
    int level;
    bool locked;
  };
  // The levels rise to 3 and fall back to 1, so a card has to lock again as well as unlock:
  // Freezer is open at 2 and locked at 1 in the next case. Side Cashier, tier 3, is still locked
  // at 2 and open at 3, so a level equal to the tier is enough.
  const Case cases[] = {
      {"Furnitures", "Single Shelf", 1, false}, {"Furnitures", "Side Cashier", 1, true},
      {"Furnitures", "Side Cashier", 2, true},  {"Furnitures", "Side Cashier", 3, false},
      {"Furnitures", "Freezer", 2, false},      {"Furnitures", "Freezer", 1, true},
  };
  for (const Case& c : cases) {
    // Setting the level alone is not expected to move the locks; they follow when the screen
    // shows, so it is closed and tapped open before the card is read.
    SaveGameData::StoreLevel = c.level;
    ASSERT_TRUE(h.Press("CloseComputer"));
    ASSERT_TRUE(TapComputer(h));
    ItemSpecification* card = Card(c.type, c.id);
    ASSERT_TRUE(card) << c.id;
    SCOPED_TRACE(std::string(c.id) + " at level " + std::to_string(c.level));
    // activeSelf reads the part's own switch, so the result does not hang on which tab is open
    // after the screen comes back.
    eng::GameObject* lock = Part(card, "LevelLock");
    EXPECT_EQ(lock->activeSelf(), c.locked);
    EXPECT_EQ(Part(card, "SimpleAdding")->activeSelf(), !c.locked);
    EXPECT_FALSE(Part(card, "Adding")->activeSelf()) << "a furniture card has no amount";
    if (c.locked) {
      EXPECT_EQ(Part(card, "LevelLockTier")->GetComponent<eng::Text>()->text, "Level " + std::to_string(card->Tier));
    }
  }
}

TEST(OrderCards, ALockedCardOffersNoAddControlEvenWhenTheTemplateShowsThem) {
  Harness h;
  ASSERT_TRUE(h.Start());
  // A card template with every add control shown, as a careless edit of the content might leave it.
  eng::GameObject* tmpl = eng::E().FindTemplate("OrderCard");
  // Done before the computer opens, because a tab builds its cards from this template when it is
  // first shown.
  tmpl->FindInChildren("SimpleAdding")->SetActive(true);
  tmpl->FindInChildren("BasketOrder")->SetActive(true);
  // An amount above zero is what shows BasketOrder on a stock card, so with 3 here only the lock
  // is left to hide it.
  tmpl->GetComponent<ItemSpecification>()->amount = 3.0f;
  ASSERT_TRUE(OpenComputer(h));
  ASSERT_TRUE(OpenTab(h, "Household"));
  ASSERT_TRUE(OpenTab(h, "Furnitures"));
  for (ItemSpecification* card : {Card("Household", "Dish Soap"), Card("Furnitures", "Side Cashier")}) {
    ASSERT_TRUE(card);
    SCOPED_TRACE(card->ItemID);
    EXPECT_TRUE(Part(card, "LevelLock")->activeSelf());
    EXPECT_FALSE(Part(card, "SimpleAdding")->activeInHierarchy());
    EXPECT_FALSE(Part(card, "BasketOrder")->activeInHierarchy());
    EXPECT_FALSE(Part(card, "Adding")->activeInHierarchy());
    EXPECT_FALSE(PressObject(h, Part(card, "SimpleAdding")));
    // Skips the buttons, so the empty basket below shows that CreateList itself refuses a locked
    // card, not just that nothing could be pressed.
    card->CreateList();  // even called directly
  }
  EXPECT_TRUE(Lines().empty());
  // An unlocked stock card at amount 3 offers its add control.
  ItemSpecification* toilet = Card("Household", "Toilet Paper");
  SaveGameData::StoreLevel = 2;
  ASSERT_TRUE(h.Press("CloseComputer"));
  ASSERT_TRUE(TapComputer(h));
  ASSERT_TRUE(OpenTab(h, "Household"));
  EXPECT_TRUE(Part(toilet, "BasketOrder")->activeInHierarchy());
  EXPECT_FALSE(Part(toilet, "SimpleAdding")->activeInHierarchy());
}

TEST(OrderCards, AmountStaysWithinZeroAndTwelveAndEveryPressClicks) {
  Harness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(OpenComputer(h));
  ItemSpecification* cola = Card("Beverages", "Cola");
  ASSERT_TRUE(cola);
  // Reading the state also empties the sounds gathered so far, so the count at the end starts from
  // here.
  h.State();
  EXPECT_FALSE(Part(cola, "BasketOrder")->activeSelf());
  // One press more than each limit allows: the thirteenth Plus leaves 12, and of the thirteen
  // Minus presses the twelfth reaches 0 and the last changes nothing.
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(PressObject(h, Part(cola, "Plus")));
  EXPECT_EQ(cola->amount, 12.0f);
  EXPECT_EQ(Part(cola, "Amount")->GetComponent<eng::InputField>()->text(), "12");
  EXPECT_TRUE(Part(cola, "BasketOrder")->activeSelf());
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(PressObject(h, Part(cola, "Minus")));
  EXPECT_EQ(cola->amount, 0.0f);
  EXPECT_FALSE(Part(cola, "BasketOrder")->activeSelf());
  // 13 + 13 presses give 26 sounds, so the two that changed no amount clicked as well.
  EXPECT_EQ(h.State()["sounds"], nlohmann::json(std::vector<int>(26, 7)));
}
