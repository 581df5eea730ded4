// The fill: a carried box's items fly one at a time onto the bar's free slots in slot order; the
// player is frozen until the last one has left the box; the outcome is told in one toast; the new
// slots become choosable at the end.
#include <gtest/gtest.h>

#include "ShelfTestSupport.h"
#include "engine/render/WorldText.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PriceSet.h"

using namespace shelf;
using eng::SaveStore;

TEST(ShelfFill, ItemsFlyOneByOneInSlotOrderAndBecomeChoosableAtTheEnd) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kShelving);
  ASSERT_TRUE(unit);
  ShelfData& bar = Bar(unit, 0);
  BoxDataHolder* box = Carry(h, "Potato Chips", 5);
  const std::string boxId = box->UniqueID;
  h.State();
  ASSERT_TRUE(PressFill(h, bar)) << h.error;

  // Frame by frame: which slots hold a model that has landed, and never two in the air.
  std::vector<int> landedOrder;
  std::vector<double> landTimes;
  const double start = eng::E().time.time;
  bool frozenWhileFilling = true;
  for (int f = 0; f < 60 * 5; ++f) {
    if (Hub().moveProgress) {
      frozenWhileFilling = frozenWhileFilling && Frozen();
      EXPECT_TRUE(Choosable().empty()) << "frame " << f << ": not choosable before the fill ends";
    }
    int inAir = 0;
    for (int i = 0; i < 6; ++i) {
      SlotData& s = Slot(bar, size_t(i));
      eng::GameObject* model = s.myValue.get();
      if (!s.Occupied || !model) continue;
      const bool landed = model->parent() == s.gameObject()->self() &&
                          glm::length(model->position() - s.gameObject()->position()) < 1e-4f;
      if (!landed) ++inAir;
      if (landed && std::find(landedOrder.begin(), landedOrder.end(), i) == landedOrder.end()) {
        landedOrder.push_back(i);
        landTimes.push_back(eng::E().time.time - start);
      }
    }
    EXPECT_LE(inAir, 1) << "frame " << f;
    h.Frames(1);
  }
  EXPECT_TRUE(frozenWhileFilling);
  EXPECT_FALSE(Frozen());
  EXPECT_EQ(landedOrder, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_EQ(landTimes.size(), 5u);
  EXPECT_NEAR(landTimes[0], 0.6, 0.05) << "0.2 s up, 0.4 s down";
  for (size_t i = 1; i < landTimes.size(); ++i) EXPECT_NEAR(landTimes[i] - landTimes[i - 1], 0.63, 0.05) << i;
  EXPECT_FALSE(Slot(bar, 5).Occupied);
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* model = Slot(bar, size_t(i)).myValue.get();
    EXPECT_NEAR(model->localScale.x, 1.0f, 1e-4f) << "grown to full size";
  }

  const nlohmann::json s = h.State();
  EXPECT_EQ(s["toasts"], nlohmann::json::array({"ITEM ADDED x5"}));
  std::vector<SlotData*> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(&Slot(bar, size_t(i)));
  EXPECT_EQ(Choosable(), expected);
  EXPECT_EQ(bar.currentItemHeld, "Potato Chips");
  EXPECT_EQ(OccupiedSlots(*box), 0);
  EXPECT_TRUE(SlotKeys(boxId).empty()) << "the box's slot keys went with the items";
  for (int i = 0; i < 5; ++i) {
    const std::string key = unit->UniqueID + Slot(bar, size_t(i)).gameObject()->name;
    EXPECT_EQ(SaveStore::Load<std::string>(key, "", "shelfSlot.es3"), "Potato Chips");
    EXPECT_EQ(SaveStore::Load<float>(key + "_currentPrice", 0.0f, "shelfSlot.es3"), 1.5f);
  }
  EXPECT_EQ(s["shelves"][0]["bars"][0]["tag"], "1.5$");
  EXPECT_TRUE(s["priceDialog"]["open"]) << "an empty bar presses its tag at the end";
  EXPECT_EQ(s["priceDialog"]["current"], "CURRENT PRICE:  <color=#14EE00>$</color>1.5");
}

namespace {

struct Outcome {
  const char* name;
  Kind kind;
  const char* before;  // the item on the bar's first two slots ("" for none)
  int beforeCount;
  const char* item;
  int amount;
  std::vector<std::string> toasts;
  int occupiedAfter;
};

}  // namespace

TEST(ShelfFill, OutcomesAndRefusals) {
  const std::string fillFirst = ChangeItemPrice::kFillFirst;
  const std::vector<Outcome> cases = {
      {"same item tops up", kSingle, "Cookies", 2, "Cookies", 4, {"ITEM ADDED x3"}, 5},
      {"other item", kSingle, "Cookies", 2, "Potato Chips", 3, {ShelfData::kSameItem}, 2},
      {"empty box on an empty bar", kSingle, "", 0, "Cookies", 0, {ShelfData::kEmptyBox, fillFirst}, 0},
      {"empty box on a held bar", kSingle, "Cookies", 2, "Cookies", 0, {ShelfData::kEmptyBox}, 2},
      {"wrong type for the bar", kFridge, "", 0, "Cola", 3, {"THIS ITEM CANT BE PLACED HERE", fillFirst}, 0},
      {"full bar", kSingle, "Cookies", 5, "Cookies", 2, {"SHELF IS FULL"}, 5},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start()) << h.error;
    ShelfDataHolder* unit = Place(h, c.kind);
    ShelfData& bar = Bar(unit, 0);
    if (c.beforeCount > 0) Stocked(h, bar, c.before, c.beforeCount);
    Carry(h, c.item, c.amount);
    h.State();
    ASSERT_TRUE(PressFill(h, bar)) << h.error;
    SettleFill(h);
    const nlohmann::json s = h.State();
    EXPECT_EQ(s["toasts"], nlohmann::json(c.toasts));
    EXPECT_EQ(Occupied(bar), c.occupiedAfter);
    EXPECT_FALSE(Hub().moveProgress);
    EXPECT_FALSE(Frozen());
    EXPECT_GE(CountSounds(h, ShelfData::kTapClip), 1) << "the tap sound plays whatever follows";
  }
}

// The same-item test reads the box's slots: its delivery field may name an item it no longer holds.
TEST(ShelfFill, TheSameItemTestReadsWhatTheBoxHolds) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfData& bar = Bar(Place(h, kSingle), 0);
  Stocked(h, bar, "Cookies", 2);
  BoxDataHolder* box = Carry(h, "Cookies", 2);
  box->secretItemId = "Potato Chips";  // a stale field, as a restored box may have
  h.State();
  ASSERT_TRUE(PressFill(h, bar));
  SettleFill(h);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"ITEM ADDED x2"}));
  EXPECT_EQ(Occupied(bar), 4);
}

// Which price a stocked slot takes: a slot sold from keeps its own; a bare one the first price
// above 0 on the bar (one stocked earlier in the same fill counts), else the catalogue's.
TEST(ShelfFill, PricesAreInheritedPerStocking) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  ShelfData& bar = Bar(unit, 0);
  // Slots 1 and 3 were sold from (records kept, emptied), at 4.25 and at 0.
  Slot(bar, 1).ClassList = {ItemClass{"", 0.0f, 0.0f, 4.25f}};
  Slot(bar, 1).CurrentPrice = 4.25f;
  Slot(bar, 3).ClassList = {ItemClass{"", 0.0f, 0.0f, 0.0f}};
  Carry(h, "Cookies", 5);
  ASSERT_TRUE(PressFill(h, bar));
  SettleFill(h);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const float price = i == 3 ? 0.0f : 4.25f;  // slot 0 finds slot 1's kept price; 0 is not passed on
    EXPECT_EQ(Slot(bar, size_t(i)).CurrentPrice, price);
    EXPECT_EQ(Slot(bar, size_t(i)).ClassList.at(0).CurrentPrice, price);
  }
  EXPECT_EQ(Slot(bar, 1).ClassList.at(0).ItemID, "Cookies");
  EXPECT_EQ(Slot(bar, 1).ClassList.at(0).TolerancePrice, 3.3f);

  // After an erase nothing on the bar is priced: the next fill takes the catalogue's price, not
  // the one found by the fill before.
  Hub().GlobalBoxData->DropObjectStart();
  h.Wait(1.5f);
  ASSERT_TRUE(PressErase(h, bar));
  h.Frames(2);
  ASSERT_TRUE(h.Press("EmptyHand"));
  Carry(h, "Cookies", 2);
  ASSERT_TRUE(PressFill(h, bar));
  SettleFill(h);
  EXPECT_EQ(Slot(bar, 0).CurrentPrice, 2.2f);
  EXPECT_EQ(Slot(bar, 1).CurrentPrice, 2.2f);
}

// Fill pressed once the drop has begun (in the same frame, or while the box falls) takes nothing.
TEST(ShelfFill, ABoxBeingDroppedFillsNothing) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfData& bar = Bar(Place(h, kSingle), 0);
  BoxDataHolder* box = Carry(h, "Cookies", 3);
  ASSERT_TRUE(AimBar(h, bar));
  box->DropObjectStart();
  bar.StartFillShelfCoroutine();
  EXPECT_FALSE(Hub().moveProgress);
  h.Wait(1.5f);
  EXPECT_EQ(Occupied(bar), 0);
  EXPECT_EQ(OccupiedSlots(*box), 3);
  EXPECT_FALSE(Frozen());
}
