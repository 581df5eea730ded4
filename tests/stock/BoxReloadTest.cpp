// A day's deliveries survive the reload that comes right after them, and the next program run:
// every box comes back with its item and units, none inside another at the first physics step,
// none under the floor once the pile has settled.
#include <gtest/gtest.h>

#include <map>

#include "StockTestSupport.h"
#include "shop_state/GlobalVariables.h"
#include "stock/SpawnBox.h"

namespace {

struct Delivered {
  std::string item;
  int units;
};

const char* const kItems[] = {"Cola", "Milk", "Cheese", "Cookies", "Butter", "Iced Tea", "Frozen Pizza"};

// The boxes back in the scene against what was delivered: item and units of each, by id.
void ExpectAllBack(const std::map<std::string, Delivered>& delivered) {
  EXPECT_EQ(LiveBoxes().size(), delivered.size());
  for (const auto& [id, d] : delivered) {
    BoxDataHolder* box = FindBox(id);
    ASSERT_NE(box, nullptr) << id << " lost";
    EXPECT_EQ(box->secretItemId, d.item) << id;
    EXPECT_EQ(OccupiedSlots(*box), d.units) << id;
  }
}

void ExpectNoneUnderTheFloor() {
  for (BoxDataHolder* b : LiveBoxes()) {
    const glm::vec3 p = b->gameObject()->position();
    EXPECT_GT(p.y, 0.1f) << b->UniqueID << " at " << p.x << " " << p.y << " " << p.z;
  }
}

}  // namespace

// 40 fill the floor of the delivery area and start a second layer, 60 start a third.
TEST(BoxReload, BoxesDeliveredJustBeforeTheReloadAllComeBack) {
  for (const int count : {40, 60}) {
    SCOPED_TRACE(std::to_string(count) + " boxes");
    Harness h;
    ASSERT_TRUE(h.Start()) << h.error;
    SpawnBox& spawner = *GlobalVariables::GlobalVariablesG->spawnBox;
    std::map<std::string, Delivered> delivered;
    for (int i = 0; i < count; ++i) {
      const Delivered d{kItems[size_t(i) % std::size(kItems)], 1 + i % 12};
      eng::GameObject* box = spawner.SpawnCustomBox(d.item, d.units);
      ASSERT_NE(box, nullptr);
      delivered[box->GetComponent<BoxDataHolder>()->UniqueID] = d;
    }
    EXPECT_EQ(OverlappingPair(), "") << "deliveries do not land inside each other";

    // The reload in the frame of the deliveries, long before their 0.1 s fill.
    ASSERT_TRUE(h.Reload()) << h.error;
    EXPECT_EQ(OverlappingPair(), "") << "at the first physics step";
    h.Wait(0.2f);
    ExpectAllBack(delivered);
    h.Wait(3.0f);
    ExpectNoneUnderTheFloor();

    ASSERT_TRUE(h.Start()) << h.error;  // the next run of the program
    EXPECT_EQ(OverlappingPair(), "") << "at the first physics step of the next run";
    h.Wait(0.2f);
    ExpectAllBack(delivered);
    h.Wait(3.0f);
    ExpectNoneUnderTheFloor();
    EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
  }
}
