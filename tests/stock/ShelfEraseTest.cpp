// The erase of a bar (the eraser's Erase) and the unit's destroy (Erase all): the goods come back
// as delivered stock boxes, the slots' keys go, and the player is held still meanwhile.
#include <gtest/gtest.h>

#include "../shop_state/KilledAtCommit.h"

#include "ShelfTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "player/InventoryHandler.h"
#include "shop_state/SaveGameData.h"

using namespace shelf;
using eng::SaveStore;

namespace {

std::vector<int> NewBoxes(const std::vector<BoxDataHolder*>& before, const std::string& item) {
  std::vector<int> out;
  for (BoxDataHolder* b : BoxesOf(item))
    if (std::find(before.begin(), before.end(), b) == before.end()) out.push_back(b->secretAmount);
  return out;
}

}  // namespace

TEST(ShelfErase, GoodsComeBackAsOneBoxAndTheSlotsAreBare) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kShelving);
  ShelfData& bar = Bar(unit, 0);
  Stocked(h, bar, "Cookies", 6);
  ASSERT_EQ(Choosable().size(), 6u);
  Slot(bar, 2).someoneDesire = true;  // a customer had chosen it
  const auto before = BoxesOf("Cookies");
  h.State();
  ASSERT_TRUE(PressErase(h, bar)) << h.error;
  EXPECT_EQ(InventoryHandler::inventoryClass->ItemAnimator->CurrentState(), "Erase");
  const nlohmann::json s = h.State();
  EXPECT_EQ(s["toasts"], nlohmann::json::array({"Cookies x6 HAS ARRIVED!", "SHELF ERASED!"}));
  EXPECT_EQ(NewBoxes(before, "Cookies"), std::vector<int>{6});
  EXPECT_EQ(Occupied(bar), 0);
  EXPECT_TRUE(Choosable().empty());
  EXPECT_TRUE(ShelfKeys(unit->UniqueID).empty());
  EXPECT_EQ(bar.currentItemHeld, "");
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Slot(bar, size_t(i)).ClassList.empty());
    EXPECT_FALSE(Slot(bar, size_t(i)).someoneDesire) << i;
    EXPECT_FALSE(Slot(bar, size_t(i)).myValue) << i;
  }
  EXPECT_EQ(s["shelves"][0]["bars"][0]["tag"], "2.2$") << "the tag keeps its last price";
  EXPECT_FALSE(Frozen());
  EXPECT_TRUE(Shown("HUD"));

  // A bar with nothing on it: no box, but the same toast and the eraser's stroke.
  h.Frames(40);
  ASSERT_TRUE(h.Press("eraseShelfButton"));
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"SHELF ERASED!"}));
  EXPECT_EQ(NewBoxes(before, "Cookies").size(), 1u);
}

// A bar may hold more than one stock box carries: the goods come back in as many boxes as needed.
TEST(ShelfErase, MoreThanABoxfulComesBackInSeveralBoxes) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfData& bar = Bar(Place(h, kShelving), 0);
  Stocked(h, bar, "Cookies", 6);
  // From now on a stock box carries four.
  auto& slots = eng::E().FindTemplate("StockBox")->GetComponent<BoxDataHolder>()->Slots;
  slots.resize(4);
  const auto before = BoxesOf("Cookies");
  h.State();
  ASSERT_TRUE(PressErase(h, bar));
  EXPECT_EQ(NewBoxes(before, "Cookies"), (std::vector<int>{4, 2}));
  EXPECT_EQ(h.State()["toasts"],
            nlohmann::json::array({"Cookies x4 HAS ARRIVED!", "Cookies x2 HAS ARRIVED!", "SHELF ERASED!"}));
}

// The fill releases the player while its last item still flies; erasing at once must neither
// destroy that item in the air nor leave the next fill waiting for ever.
TEST(ShelfErase, AnEraseDuringTheLastFlightLeavesNoStuckFlag) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  Carry(h, "Cookies", 12);
  for (size_t b : {0u, 1u}) {
    ASSERT_TRUE(PressFill(h, Bar(unit, b)));
    SettleFill(h);
  }
  // Two items are left, in the box's last two slots: the fill ends as the last one takes off.
  ShelfData& bar = Bar(unit, 2);
  ASSERT_TRUE(PressFill(h, bar));
  for (int i = 0; i < 60 * 10 && Hub().moveProgress; ++i) h.Frames(1);
  ASSERT_TRUE(Hub().itemLerp) << "the fill ends while its last item flies";
  EXPECT_FALSE(Frozen());
  ASSERT_TRUE(h.Press("EraserButton"));
  h.Frames(1);
  ASSERT_TRUE(h.Press("eraseShelfButton")) << h.error;
  EXPECT_EQ(Occupied(bar), 1) << "the flying item keeps its slot";
  EXPECT_EQ(bar.currentItemHeld, "Cookies") << "and the bar its item";
  h.Wait(1.0f);
  EXPECT_FALSE(Hub().itemLerp);
  SlotData& last = Slot(bar, 1);
  ASSERT_TRUE(last.myValue);
  EXPECT_EQ(last.myValue->parent(), last.gameObject()->self()) << "it has landed on its slot";

  // The next fill runs to its end.
  ASSERT_TRUE(h.Press("EmptyHand"));
  Hub().GlobalBoxData->DropObjectStart();
  h.Wait(1.5f);
  Carry(h, "Cookies", 2);
  h.State();
  ASSERT_TRUE(PressFill(h, bar));
  SettleFill(h);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"ITEM ADDED x2"}));
  EXPECT_EQ(Occupied(bar), 3);
  EXPECT_FALSE(Frozen());
}

TEST(ShelfDestroy, BarsGoOneByOneThenTheKeysThenTheUnit) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  const std::string id = unit->UniqueID;
  Stocked(h, Bar(unit, 0), "Cookies", 3);
  Stocked(h, Bar(unit, 2), "Potato Chips", 2);
  Slot(Bar(unit, 1), 0).CurrentPrice = 3.0f;
  Slot(Bar(unit, 1), 0).SaveCurrentPrice();  // a price set on a bare slot: a key of its own
  ASSERT_FALSE(ShelfKeys(id).empty());
  const std::string other = "aaaaaaaa-0000-4000-8000-000000000001";
  SaveStore::Save(other + "pos", glm::vec3(1.0f));
  h.State();
  ASSERT_TRUE(PressErase(h, Bar(unit, 0), "eraseAllShelfButton")) << h.error;
  const double t0 = eng::E().time.time - 1.0 / 60.0;  // the press ran in the frame just gone
  EXPECT_TRUE(Frozen());
  EXPECT_FALSE(Shown("HUD"));
  EXPECT_TRUE(Hub().shelfDestroy);
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"Cookies x3 HAS ARRIVED!"})) << "bar 0 at once";
  unit->DestroyShelfy();  // a second request is ignored
  h.Wait(float(t0 + 0.41 - eng::E().time.time));
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"Potato Chips x2 HAS ARRIVED!"})) << "bar 2 at 0.4 s";
  EXPECT_TRUE(SaveStore::KeyExists(id + "pos"));
  h.Wait(float(t0 + 0.61 - eng::E().time.time));
  EXPECT_EQ(h.State()["toasts"], nlohmann::json::array({"SHELF DESTROYED"}));
  EXPECT_FALSE(SaveStore::KeyExists(id + "pos"));
  EXPECT_FALSE(SaveStore::KeyExists(id + "myType"));
  EXPECT_TRUE(ShelfKeys(id).empty()) << "the slot keys go too, a bare slot's price included";
  EXPECT_TRUE(SaveStore::KeyExists(other + "pos"));
  EXPECT_TRUE(SaveGameData::shelfData.empty());
  EXPECT_EQ(SaveStore::Load<std::vector<std::string>>("shelfData"), std::vector<std::string>{});
  EXPECT_TRUE(Frozen());
  h.Wait(float(t0 + 1.19 - eng::E().time.time));
  EXPECT_TRUE(Frozen()) << "frozen until 0.2 s a bar + 0.6 s";
  ASSERT_TRUE(unit->gameObject()->activeInHierarchy());
  h.Wait(float(t0 + 1.22 - eng::E().time.time));
  EXPECT_FALSE(Frozen());
  EXPECT_TRUE(Shown("HUD"));
  EXPECT_FALSE(Hub().shelfDestroy);
  EXPECT_TRUE(h.State()["shelves"].empty());
  EXPECT_EQ(Hub().eraseShelfButton->onClick.ListenerCount(), 0u) << "no button keeps a listener of the unit";
  EXPECT_EQ(Hub().eraseAllShelfButton->onClick.ListenerCount(), 0u);
}

// A unit with no bars still holds the player still while it shrinks, and cannot be moved then.
TEST(ShelfDestroy, AUnitWithoutBarsFreezesAndRefusesAMove) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ShelfDataHolder* unit = Place(h, kSingle);
  unit->shelfBars.clear();
  unit->DestroyShelfy();
  EXPECT_TRUE(Frozen());
  EXPECT_FALSE(Shown("HUD"));
  unit->MoveShelf();
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_NE(unit->gameObject()->position(), SpawnBox::kParkedPosition);
  h.Wait(0.65f);
  EXPECT_FALSE(Frozen());
  EXPECT_TRUE(h.State()["shelves"].empty());
}

// A destroy killed at any commit: the next run finds the unit listed with its kind, or gone;
// never a listed id whose kind went, which every later load would skip with an error.
TEST(ShelfDestroy, AKillAtAnyCommitLeavesTheUnitWholeOrGone) {
  PlayKilledAtEachCommit(
      "destroy", {},
      [](Harness& h) {
        ShelfDataHolder* unit = Place(h, kSingle);
        if (!unit) return false;
        StartCountingCommits();
        unit->DestroyShelfy();
        h.Wait(1.5f);
        return true;
      },
      [](int) {
        for (const std::string& id : SaveStore::LoadOr<std::vector<std::string>>("shelfData", {}))
          EXPECT_TRUE(SaveStore::KeyExists(id + "myType")) << id;
      });
}
