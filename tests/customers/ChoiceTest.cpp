// The slot chooser: how many slots a customer wants, which it skips (too pricy, reserved), what
// happens with too few or none, and that the chooser is free again after every choice.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "shop_state/SaveGameData.h"

using namespace cust;

namespace {

// A customer far out in the street, chosen for directly (its own window walk never gets far).
NPC* Chooser(Harness& h) {
  NPC* c = NewCustomer({15.0f, 0.0f, 15.0f});
  h.Frames(1);
  c->StopAllRoutines();
  return c;
}

void Choose(NPC* c) {
  Giver().chooseProgress = true;
  Giver().currentNPC = c->ref();
  Giver().GivePlayerItem();
}

struct Fixture {
  Harness h{ReturningPlayer()};
  ShelfDataHolder* unit = nullptr;
  // `amount` Cookies (tolerance 3.3) on the middle bar of a single shelf.
  explicit Fixture(int amount) {
    EXPECT_TRUE(h.Start());
    StopSpawner();
    unit = StockedShelf(h, "Cookies", amount);
  }
  SlotData& Slot(size_t i) { return shelf::Slot(shelf::Bar(unit, 1), i); }
};

}  // namespace

TEST(SlotChooser, ACustomerWantsOneToSixOrElevenInAnExpandedShop) {
  Fixture f(5);
  shelf::Stocked(f.h, shelf::Bar(f.unit, 0), "Cookies", 5);
  shelf::Stocked(f.h, shelf::Bar(f.unit, 2), "Cookies", 5);
  ASSERT_EQ(Shop().CurrentShopItems.size(), 15u);
  struct Case {
    bool expanded;
    int drawn;
  };
  for (const Case c : {Case{false, 1}, Case{false, 6}, Case{true, 11}}) {
    SCOPED_TRACE(c.drawn);
    SaveGameData::shopExpand = c.expanded;
    for (SlotData* s : Reserved()) s->someoneDesire = false;
    Shop().CurrentShopItems.clear();
    for (const eng::ObjRef& r : f.unit->slots) Shop().CurrentShopItems.push_back(r->GetComponent<SlotData>()->ref());
    NPC* npc = Chooser(f.h);
    eng::E().random.ScriptInts({c.drawn});
    Choose(npc);
    EXPECT_EQ(npc->HowMuchWeNeed, c.drawn);
    EXPECT_EQ(npc->HowMuchWeGot, c.drawn);
    EXPECT_EQ(int(npc->ourDesire.size()), c.drawn);
    EXPECT_EQ(Shop().CurrentShopItems.size(), size_t(15 - c.drawn));
    EXPECT_FALSE(npc->unsatisfied);
    eng::E().Destroy(npc->gameObject());
    f.h.Frames(1);
  }
  // Unscripted draws stay in their range.
  SaveGameData::shopExpand = false;
  for (int i = 0; i < 40; ++i) {
    for (SlotData* s : Reserved()) s->someoneDesire = false;
    Shop().CurrentShopItems.clear();
    for (const eng::ObjRef& r : f.unit->slots) Shop().CurrentShopItems.push_back(r->GetComponent<SlotData>()->ref());
    NPC* npc = Chooser(f.h);
    Choose(npc);
    EXPECT_GE(npc->HowMuchWeNeed, 1);
    EXPECT_LE(npc->HowMuchWeNeed, 6);
    eng::E().Destroy(npc->gameObject());
    f.h.Frames(1);
  }
}

// Three slots for a customer who wants five: it wants three and is unsatisfied; the one above
// its tolerance is skipped and remembered with its item, the reserved one is left alone.
TEST(SlotChooser, FewerSlotsThanWantedAreAllTakenSkippingPricyAndReservedOnes) {
  Fixture f(4);
  SlotData& pricy = f.Slot(0);
  pricy.CurrentPrice = pricy.ClassList.front().TolerancePrice + 0.01f;
  SlotData& exact = f.Slot(1);
  exact.CurrentPrice = exact.ClassList.front().TolerancePrice;  // at the limit it sells
  f.Slot(3).someoneDesire = true;                               // another customer's
  NPC* npc = Chooser(f.h);
  eng::E().random.ScriptInts({5});
  Choose(npc);
  EXPECT_EQ(npc->HowMuchWeNeed, 4);
  EXPECT_TRUE(npc->unsatisfied);
  EXPECT_EQ(npc->HowMuchWeGot, 2);
  ASSERT_EQ(npc->ourDesire.size(), 2u);
  for (const auto& r : npc->ourDesire) {
    EXPECT_TRUE(r.get() == &exact || r.get() == &f.Slot(2));
    EXPECT_TRUE(r->someoneDesire);
  }
  EXPECT_EQ(npc->pricySlot.get(), &pricy);
  EXPECT_EQ(npc->pricyItemId, "Cookies");
  EXPECT_FALSE(pricy.someoneDesire);
  EXPECT_EQ(Shop().CurrentShopItems.size(), 2u);  // the pricy slot and the one reserved before
  EXPECT_EQ(Shop().CurrentPeopleInside, 1);
  EXPECT_FALSE(Giver().chooseProgress);
}

// Nothing to buy: the customer leaves with the message that says why; nothing is reserved or
// counted and the chooser is free.
TEST(SlotChooser, NothingChoosableSendsTheCustomerAwayWithItsReason) {
  struct Case {
    const char* why;
    int stocked;
    bool pricy, reserved;
    const char* toast;
  };
  for (const Case c : {Case{"empty", 0, false, false, NPC::kEmptyShop}, Case{"pricy", 2, true, false, NPC::kPricy},
                       Case{"reserved", 2, false, true, NPC::kPricy}}) {
    SCOPED_TRACE(c.why);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start());
    StopSpawner();
    if (c.stocked) StockedShelf(h, "Cookies", c.stocked);
    Shop().Open = true;
    for (const auto& r : Shop().CurrentShopItems) {
      if (c.pricy) r->CurrentPrice = 99.0f;
      if (c.reserved) r->someoneDesire = true;
    }
    NPC* npc = Chooser(h);
    eng::E().random.ScriptInts({3});
    Choose(npc);
    EXPECT_TRUE(npc->ourDesire.empty());
    EXPECT_EQ(npc->gameObject()->tag, "deathNPC");
    EXPECT_EQ(npc->phase, "leaving");
    ASSERT_FALSE(h.Toasts().empty());
    EXPECT_EQ(h.Toasts().back(), c.toast);
    EXPECT_EQ(Shop().CurrentPeopleInside, 0);
    EXPECT_FALSE(Giver().chooseProgress);
    EXPECT_FALSE(Giver().currentNPC.get());
    if (c.stocked == 0) {
      EXPECT_EQ(npc->HowMuchWeNeed, 0);
      EXPECT_TRUE(npc->unsatisfied);
    }
  }
}

TEST(SlotChooser, TheShuffleKeepsTheListOrderForEqualKeys) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  ShelfDataHolder* unit = shelf::Place(h, shelf::kSingle);
  std::vector<eng::Ref<SlotData>> slots;
  for (size_t i = 0; i < 5; ++i) slots.push_back(shelf::Slot(shelf::Bar(unit, 0), i).ref());
  const auto out = ShopItemGiver::Shuffled(slots, {7, 2, 7, 2, 0});
  const std::vector<eng::Ref<SlotData>> want{slots[4], slots[1], slots[3], slots[0], slots[2]};
  EXPECT_EQ(out, want);
}

// While a unit is being destroyed its bars are erased one by one: nobody claims the chooser
// until that is over.
TEST(SlotChooser, NoCustomerChoosesWhileAUnitIsBeingDestroyed) {
  Fixture f(3);
  Shop().Open = true;
  NPC* npc = NewCustomer(Shop().LookWaypoints[0]->position());
  ASSERT_TRUE(RunUntil(f.h, [npc] { return npc->phase == "looking"; }, 15.0f));
  GlobalVariables::GlobalVariablesG->shelfDestroy = true;
  f.h.Wait(12.0f);
  EXPECT_EQ(npc->phase, "waiting");
  EXPECT_TRUE(npc->ourDesire.empty());
  GlobalVariables::GlobalVariablesG->shelfDestroy = false;
  f.h.Frames(1);
  EXPECT_FALSE(npc->ourDesire.empty());
  EXPECT_FALSE(Giver().chooseProgress);
}
