// A slot a customer emptied keeps its sell price for its next fill, also after the program has
// started again on the same save.
#include <filesystem>

#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "engine/core/Guid.h"

using namespace cust;

TEST(SoldSlotPrice, AnEmptiedBarIsRefilledAtItsPriceInTheNextRun) {
  const auto dir = std::filesystem::temp_directory_path() / ("cs-sold-price-" + eng::NewGuid());
  HarnessOptions o = ReturningPlayer();
  o.saveDir = dir;
  {
    Harness h(o);
    ASSERT_TRUE(h.Start());
    StopSpawner();
    ShelfDataHolder* unit = StockedShelf(h, "Cookies", 2);
    for (size_t i = 0; i < 2; ++i) {
      SlotData& s = shelf::Slot(shelf::Bar(unit, 1), i);
      s.CurrentPrice = 3.0f;  // above the catalogue's 2.2
      s.SaveCurrentPrice();
    }
    Shop().Open = true;
    NPC* npc = NewCustomer(Shop().LookWaypoints[3]->position());
    h.Frames(1);
    eng::E().random.ScriptInts({2});
    ASSERT_TRUE(RunUntil(h, [npc] { return npc->phase == "queued"; }, 60.0f));
    ASSERT_EQ(npc->myBasketItems.size(), 2u);
  }
  {
    Harness h(o);
    ASSERT_TRUE(h.Start());
    StopSpawner();
    auto units = eng::E().FindObjectsOfType<ShelfDataHolder>(false);
    ASSERT_EQ(units.size(), 1u);
    h.Wait(0.3f);
    ShelfData& bar = shelf::Bar(units[0], 1);
    EXPECT_EQ(shelf::Occupied(bar), 0);
    h.Teleport({0.0f, 0.0f, 3.0f});
    // The first run's emptied box came back where it rested, by the bar: out of the aim with it.
    float x = -5.0f;
    for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false)) b->gameObject()->SetPosition({x += 0.6f, 0.2f, 4.4f});
    h.Wait(0.5f);
    shelf::Stocked(h, bar, "Cookies", 2);
    ASSERT_EQ(shelf::Occupied(bar), 2);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(shelf::Slot(bar, i).CurrentPrice, 3.0f) << i;
  }
  std::filesystem::remove_all(dir);
}
