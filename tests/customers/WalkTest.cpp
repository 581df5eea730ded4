// The shopping walk: the pick by height, the take that empties the slot, and a walk that meets a
// slot gone, a unit moved or parked, a customer destroyed on the way, and an exit that misses.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "customers/CheckoutChoice.h"
#include "customers/PickBand.h"
#include "customers/SellData.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"

using namespace cust;

TEST(ShoppingWalk, ThePickBandsMeetSoEveryHeightHasAPick) {
  struct Case {
    float d;
    const char* state;
    float grab, stow;
  };
  const Case cases[] = {
      {0.5f, "LowPick", 1.1f, 1.5f},     {1.0f, "LowPick", 1.1f, 1.5f},     {1.2f, "MiddlePick", 0.2f, 1.6f},
      {0.4f, "MiddlePick", 0.2f, 1.6f},  {0.2f, "MiddlePick", 0.2f, 1.6f},  {-0.3f, "MiddlePick", 0.2f, 1.6f},
      {-0.005f, "MiddlePick", 0.2f, 1.6f}, {0.0f, "MiddlePick", 0.2f, 1.6f}, {-0.5f, "MiddlePick", 0.2f, 1.6f},
      {-0.55f, "HighPick", 1.0f, 0.4f},  {-0.7f, "HighPick", 1.0f, 0.4f},  {NAN, "MiddlePick", 0.2f, 1.6f},
  };
  for (const Case& c : cases) {
    const customers::Pick p = customers::PickFor(c.d);
    EXPECT_STREQ(p.state, c.state) << c.d;
    EXPECT_EQ(p.grab, c.grab) << c.d;
    EXPECT_EQ(p.stow, c.stow) << c.d;
  }
}

TEST(ShoppingWalk, TheCheckoutIsTheRegisterUnlessASideCashierServesBetter) {
  using customers::Checkout;
  struct Case {
    bool side, cashierMode, busy;
    Checkout to;
  };
  for (const Case c : {Case{false, false, false, Checkout::Main}, Case{false, true, true, Checkout::Main},
                       Case{true, false, false, Checkout::Side}, Case{true, true, true, Checkout::Side},
                       Case{true, true, false, Checkout::Main}})
    EXPECT_EQ(customers::ChooseCheckout(c.side, c.cashierMode, c.busy), c.to) << c.side << c.cashierMode << c.busy;
}

namespace {

// An open shop with `amount` Cookies on the middle bar and a customer at the window who wants
// `wanted` of them; run until it has chosen.
struct Walk {
  Harness h{ReturningPlayer()};
  ShelfDataHolder* unit = nullptr;
  NPC* npc = nullptr;
  eng::Ref<NPC> ref;
  Walk(int amount, int wanted) {
    EXPECT_TRUE(h.Start());
    StopSpawner();
    unit = StockedShelf(h, "Cookies", amount);
    Shop().Open = true;
    npc = NewCustomer(Shop().LookWaypoints[3]->position());
    ref = npc->ref();
    h.Frames(1);
    eng::E().random.ScriptInts({wanted});
    EXPECT_TRUE(RunUntil(h, [this] { return npc->phase == "shopping"; }, 15.0f));
  }
  ShelfData& Bar() { return shelf::Bar(unit, 1); }
  bool Gone() const { return !ref.get(); }
};

}  // namespace

// Each take empties the slot (record blanked, price kept), deletes its item key and keeps its
// price key; the item goes into the hand, then the basket; the last one frees the bar.
TEST(ShoppingWalk, EachTakeEmptiesItsSlotAndTheBasketGetsTheItem) {
  Walk w(2, 2);
  ASSERT_EQ(w.npc->ourDesire.size(), 2u);
  const std::string unitId = w.unit->UniqueID;
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    SlotData* slot = w.npc->ourDesire[i].get();
    const float price = slot->CurrentPrice;
    const std::string key = unitId + slot->gameObject()->name;
    eng::GameObject* item = slot->myValue.get();
    ASSERT_TRUE(RunUntil(w.h, [&] { return w.npc->phase == "picking" && w.npc->currentItem.get() == slot; }, 30.0f));
    EXPECT_EQ(w.npc->npcAnimator->layer(0).next, "MiddlePick");  // the bar is 0.38 m under its waist
    EXPECT_NEAR(w.npc->ObjectDistance, 0.38f, 0.02f);
    EXPECT_TRUE(eng::SaveStore::KeyExists(key, "shelfSlot.es3"));
    w.h.Wait(0.2f + 1.0f / 60.0f);
    EXPECT_EQ(item->parent(), w.npc->NPC_Hand);
    EXPECT_FALSE(slot->Occupied);
    EXPECT_FALSE(slot->someoneDesire);
    ASSERT_EQ(slot->ClassList.size(), 1u);
    EXPECT_EQ(slot->ClassList[0].ItemID, "");
    EXPECT_EQ(slot->ClassList[0].DefaultPrice, 0.0f);
    EXPECT_EQ(slot->ClassList[0].TolerancePrice, 0.0f);
    EXPECT_EQ(slot->CurrentPrice, price);
    EXPECT_FALSE(slot->myValue.get());
    EXPECT_FALSE(eng::SaveStore::KeyExists(key, "shelfSlot.es3"));
    EXPECT_TRUE(eng::SaveStore::KeyExists(key + SlotData::kPriceSuffix, "shelfSlot.es3"));
    const SellData* sold = item->GetComponent<SellData>();
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->ClassList.at(0).ItemID, "Cookies");
    EXPECT_EQ(sold->ClassList.at(0).CurrentPrice, price);
    w.h.Wait(1.6f);
    const auto& spots = w.npc->basketSlotsLowTier;  // Cookies are tier 2
    EXPECT_NE(std::find(spots.begin(), spots.end(), item->parent()), spots.end());
    EXPECT_EQ(item->localScale, item->parent()->localScale);
    EXPECT_EQ(w.Bar().currentItemHeld, i == 0 ? "Cookies" : "");
  }
  EXPECT_EQ(Shop().CurrentPeopleInside, 1);
  ASSERT_TRUE(Served(w.h, w.npc));
  EXPECT_EQ(Shop().CurrentPeopleInside, 0);
  EXPECT_EQ(w.npc->gameObject()->tag, "deathNPC");
  ASSERT_TRUE(RunUntil(w.h, [&] { return w.Gone(); }, 60.0f));
  EXPECT_TRUE(Reserved().empty());
}

// The bar is erased while the customer walks to it: it skips those slots, leaves none reserved
// and goes on out.
TEST(ShoppingWalk, ASlotEmptiedOnTheWayIsSkippedAndItsReservationCleared) {
  Walk w(3, 3);
  ASSERT_EQ(w.npc->ourDesire.size(), 3u);
  w.Bar().RemoveShelfContent();
  w.h.Frames(1);
  EXPECT_TRUE(Reserved().empty());
  ASSERT_TRUE(RunUntil(w.h, [&] { return w.npc->phase == "leaving"; }, 10.0f));
  EXPECT_TRUE(w.npc->myBasketItems.empty());
  EXPECT_EQ(Shop().CurrentPeopleInside, 0);
}

// Moved while the customer walks to it, the unit is followed to its new place; parked for good,
// it is given up and its slots are choosable again.
TEST(ShoppingWalk, AUnitMovedOnTheWayIsFollowedOrGivenUp) {
  for (const bool placed : {true, false}) {
    SCOPED_TRACE(placed);
    Walk w(2, 2);
    Shop().Open = false;  // a unit moves only while the shop is closed
    w.unit->MoveShelf();
    ASSERT_TRUE(GlobalVariables::GlobalVariablesG->rearrangeItem);
    w.h.Wait(2.0f);
    EXPECT_EQ(w.npc->phase, "shopping");
    if (placed) {
      w.h.Teleport({3.0f, 0.0f, 0.0f});
      w.h.Frames(1);
      eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(shelf::kSingle);
      ASSERT_TRUE(RunUntil(w.h, [&] { return w.npc->phase == "queued"; }, 40.0f));
      EXPECT_EQ(w.npc->myBasketItems.size(), 2u);
    } else {
      ASSERT_TRUE(RunUntil(w.h, [&] { return w.npc->phase == "leaving"; }, NPC::kWalkLimit * 2 + 10.0f));
      EXPECT_TRUE(w.npc->myBasketItems.empty());
      EXPECT_EQ(Shop().CurrentShopItems.size(), 2u);
    }
    EXPECT_TRUE(Reserved().empty());
  }
}

// A customer destroyed on its way gives back its slots and its place among those inside.
TEST(ShoppingWalk, ACustomerDestroyedOnTheWayGivesBackWhatItHeld) {
  Walk w(3, 2);
  ASSERT_EQ(Shop().CurrentPeopleInside, 1);
  ASSERT_EQ(Shop().CurrentShopItems.size(), 1u);
  eng::E().Destroy(w.npc->gameObject());
  w.h.Frames(1);
  EXPECT_TRUE(Reserved().empty());
  EXPECT_EQ(Shop().CurrentShopItems.size(), 3u);
  EXPECT_EQ(Shop().CurrentPeopleInside, 0);
}

// With an exit trigger that never fires, a leaving customer is removed on arriving at the exit.
TEST(ShoppingWalk, ALeaverTheExitTriggerMissedIsRemovedAtTheExit) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  eng::E().Find("ExitTrigger")->GetComponent<eng::BoxCollider>()->SetEnabled(false);
  NPC* npc = NewCustomer(eng::E().Find("CustomerExit")->position() + glm::vec3(5.0f, 0.0f, 0.0f));
  const eng::Ref<NPC> ref(npc);
  h.Frames(1);
  npc->StopAllRoutines();
  npc->Kill();
  ASSERT_TRUE(RunUntil(h, [ref] { return !ref.get() || ref->Arrived(); }, 10.0f));
  h.Frames(1);
  EXPECT_FALSE(ref.get());
}

// Placing, moving and destroying a unit reshape the walkable area.
TEST(ShoppingWalk, TheWalkableAreaFollowsTheUnits) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  auto pathLength = [] {
    std::vector<glm::vec3> corners;
    glm::vec3 from(0.0f, 0.0f, 2.4f);
    if (!eng::NavWorld::Get().FindPath(from, {0.0f, 0.0f, 0.0f}, corners)) return -1.0f;
    float d = 0.0f;
    for (const glm::vec3& c : corners) d += glm::distance(from, c), from = c;
    return d;
  };
  h.Wait(1.0f);
  EXPECT_NEAR(pathLength(), 2.4f, 0.05f);
  ShelfDataHolder* unit = shelf::Place(h, shelf::kShelving);  // across the way at z 1.2
  h.Wait(1.0f);
  EXPECT_GT(pathLength(), 2.6f);
  unit->MoveShelf();
  h.Teleport({-3.0f, 0.0f, -1.0f});
  h.Frames(1);
  eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(shelf::kShelving);
  h.Wait(1.0f);
  EXPECT_NEAR(pathLength(), 2.4f, 0.05f);
  h.Teleport({0.0f, 0.0f, 3.0f});
  h.Frames(1);
  unit->MoveShelf();
  eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(shelf::kShelving);
  h.Wait(1.0f);
  EXPECT_GT(pathLength(), 2.6f);
  unit->DestroyShelfy();
  h.Wait(3.0f);
  EXPECT_NEAR(pathLength(), 2.4f, 0.05f);
}
