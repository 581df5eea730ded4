// Slots and the prompts' button binding: a customer's take, a slot in a shallower unit, the
// erase and erase-all buttons following the prompt on view, and a bar torn down in its fill.
#include <gtest/gtest.h>

#include "ShelfTestSupport.h"
#include "engine/ui/Button.h"

using namespace shelf;
using eng::SaveStore;

namespace {

// What a customer's take does to the slot before it calls DeleteSlotPriceNPC.
void Take(SlotData& s) {
  s.Occupied = false;
  s.DeleteSlotPriceNPC();
  s.ClassList.at(0).ItemID.clear();
  s.ClassList.at(0).DefaultPrice = s.ClassList.at(0).TolerancePrice = 0.0f;
  if (eng::GameObject* m = s.myValue.get()) eng::E().Destroy(m);
  s.myValue = {};
}

}  // namespace

TEST(ShelfSlot, TakingTheLastItemFreesTheBarForAnyItem) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  ShelfData& bar = Bar(unit, 0);
  Stocked(h, bar, "Cookies", 2);
  const std::string key0 = unit->UniqueID + Slot(bar, 0).gameObject()->name;
  Slot(bar, 0).someoneDesire = true;
  Take(Slot(bar, 0));
  EXPECT_FALSE(Slot(bar, 0).someoneDesire);
  EXPECT_FALSE(SaveStore::KeyExists(key0, "shelfSlot.es3"));
  EXPECT_TRUE(SaveStore::KeyExists(key0 + "_currentPrice", "shelfSlot.es3")) << "the price stays";
  EXPECT_EQ(bar.currentItemHeld, "Cookies") << "another item is still on the bar";
  Take(Slot(bar, 1));
  EXPECT_EQ(bar.currentItemHeld, "");

  // Another item now fills it, at the prices the sold slots kept.
  Carry(h, "Potato Chips", 3);
  h.State();
  ASSERT_TRUE(PressFill(h, bar));
  SettleFill(h);
  EXPECT_EQ(h.State()["toasts"][0], "ITEM ADDED x3");
  EXPECT_EQ(Slot(bar, 0).CurrentPrice, 2.2f);
  EXPECT_EQ(Slot(bar, 2).CurrentPrice, 2.2f) << "a bare slot takes the first price on the bar";
  EXPECT_EQ(Slot(bar, 0).ClassList.at(0).ItemID, "Potato Chips");
}

// A unit whose slots sit right under the bar still finds its keys through the bar.
TEST(ShelfSlot, ASlotInAShallowerUnitFindsItsUnitThroughItsBar) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  ShelfData& bar = Bar(unit, 0);
  eng::GameObject* slotObj = eng::E().CreateObject("Shallow", bar.gameObject());
  auto* slot = slotObj->AddComponent<SlotData>();
  slot->myParentShelf = bar.ref();
  h.Frames(1);
  EXPECT_EQ(slot->Unit(), unit);
  slot->ClassList = {ItemClass{"Cookies", 2.2f, 3.3f, 2.2f}};
  slot->CurrentPrice = 2.2f;
  slot->SaveCurrentPrice();
  slot->SaveMyShelfSlot();
  EXPECT_TRUE(SaveStore::KeyExists(unit->UniqueID + "Shallow", "shelfSlot.es3"));
  slot->DeleteSlotPriceNPC();
  EXPECT_FALSE(SaveStore::KeyExists(unit->UniqueID + "Shallow", "shelfSlot.es3"));
  EXPECT_TRUE(h.Errors().empty());
}

// The buttons run the bar whose prompt is on view, and its unit.
TEST(ShelfSlot, EraseButtonsFollowThePromptOnView) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  for (size_t b : {0u, 1u}) Stocked(h, Bar(unit, b), "Cookies", 2);
  ASSERT_TRUE(h.Press("EraserButton"));
  ASSERT_TRUE(AimBar(h, Bar(unit, 0)));
  EXPECT_TRUE(Bar(unit, 0).promptErase->activeSelf());
  ASSERT_TRUE(AimBar(h, Bar(unit, 1)));
  EXPECT_FALSE(Bar(unit, 0).promptErase->activeSelf());
  EXPECT_EQ(Hub().eraseShelfButton->onClick.ListenerCount(), 1u);
  EXPECT_EQ(Hub().eraseAllShelfButton->onClick.ListenerCount(), 1u);
  ASSERT_TRUE(h.Press("eraseShelfButton"));
  EXPECT_EQ(Occupied(Bar(unit, 0)), 2);
  EXPECT_EQ(Occupied(Bar(unit, 1)), 0);
  // Looking away unbinds them.
  ASSERT_TRUE(h.AimAt({0.0f, 5.0f, 3.0f}));
  h.Frames(2);
  EXPECT_EQ(Hub().eraseShelfButton->onClick.ListenerCount(), 0u);
}

// A bar torn down while its fill runs must not leave the player frozen and the fill flag set.
TEST(ShelfSlot, ABarTornDownInItsFillReleasesThePlayer) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  Carry(h, "Cookies", 4);
  ASSERT_TRUE(PressFill(h, Bar(unit, 0)));
  h.Frames(5);
  ASSERT_TRUE(Hub().moveProgress);
  eng::E().Destroy(unit->gameObject());
  h.Frames(2);
  EXPECT_FALSE(Hub().moveProgress);
  EXPECT_FALSE(Frozen());
  h.Wait(1.0f);
  EXPECT_FALSE(Hub().itemLerp) << "the item in the air finds no slot and lands";
}

// The day's reload in the middle of a fill and a flight leaves the next day free.
TEST(ShelfSlot, AReloadInTheMiddleOfAFillStartsTheNextDayFree) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  Carry(h, "Cookies", 4);
  ASSERT_TRUE(PressFill(h, Bar(unit, 0)));
  h.Frames(20);
  ASSERT_TRUE(Hub().moveProgress && Hub().itemLerp);
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(0.3f);
  EXPECT_FALSE(Hub().moveProgress);
  EXPECT_FALSE(Hub().itemLerp);
  EXPECT_FALSE(Frozen());
  auto* restored = eng::E().FindObjectOfType<ShelfDataHolder>();
  ASSERT_TRUE(restored);
  EXPECT_EQ(Occupied(Bar(restored, 0)), 1) << "the item that had left the box";
}
