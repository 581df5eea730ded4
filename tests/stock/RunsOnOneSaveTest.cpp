// Program runs one after another on one save folder, on the same seed: each run's delivery keeps
// an id of its own, so every box comes back with its own items.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

#include "OrderTestSupport.h"
#include "shop_state/SaveGameData.h"
#include "stock/BoxDataHolder.h"

namespace {

namespace fs = std::filesystem;

HarnessOptions OnSave(const fs::path& dir, uint64_t seed) {
  HarnessOptions o = ReturningPlayer();
  o.saveDir = dir;
  o.seed = seed;
  return o;
}

void Order(Harness& h, const std::string& tab, const std::string& item, int amount) {
  ASSERT_TRUE(OpenComputer(h));
  if (tab != "Beverages") {
    ASSERT_TRUE(OpenTab(h, tab));
  }
  ASSERT_TRUE(AddStock(h, Card(tab, item), amount));
  ASSERT_TRUE(h.Press("BasketButton"));
  ASSERT_TRUE(h.Press("OrderItem"));
  h.Wait(1.0f);
  ASSERT_TRUE(h.Press("CloseComputer"));
}

// Item and units of each box in the scene, by id.
std::map<std::string, std::pair<std::string, int>> Boxes(Harness& h) {
  std::map<std::string, std::pair<std::string, int>> out;
  const nlohmann::json state = h.State();
  for (const nlohmann::json& b : state["boxes"]) out[b["id"]] = {b["item"], b["units"]};
  return out;
}

}  // namespace

// Run 1 restores an old box, orders Cola and throws the old box away; run 2 restores the Cola
// box and orders Milk. Both take the same numbers from the seeded source before their delivery:
// ids drawn from it repeated, and Milk took over the Cola box's slots.
TEST(RunsOnOneSave, EachRunsDeliveryKeepsItsOwnIdAndItems) {
  for (const uint64_t seed : {1u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path dir = fs::temp_directory_path() / ("cs_runs_" + std::to_string(getpid()) + "_" + std::to_string(seed));
    fs::remove_all(dir);
    std::string old;
    {
      Harness h(OnSave(dir, seed));
      ASSERT_TRUE(h.Start()) << h.error;
      SaveGameData::AddBalance(100.0f);
      Order(h, "Beverages", "Mineral Water", 1);
      ASSERT_EQ(Boxes(h).size(), 1u);
      old = Boxes(h).begin()->first;
    }
    std::string cola;
    {
      Harness h(OnSave(dir, seed));
      ASSERT_TRUE(h.Start()) << h.error;
      Order(h, "Beverages", "Cola", 3);
      for (const auto& [id, box] : Boxes(h))
        if (id != old) cola = id;
      ASSERT_FALSE(cola.empty());
      // Into the bin with the old one.
      eng::GameObject* oldBox = nullptr;
      for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false))
        if (b->UniqueID == old) oldBox = b->gameObject();
      ASSERT_NE(oldBox, nullptr);
      oldBox->GetComponent<BoxDataHolder>()->droppedByPlayer = true;  // as if the player threw it
      oldBox->SetPosition(eng::E().Find("TrashBin")->position() + glm::vec3(0.0f, 1.3f, 0.0f));
      h.Wait(2.0f);
      ASSERT_EQ(Boxes(h).count(old), 0u) << "the old box went into the bin";
    }
    {
      Harness h(OnSave(dir, seed));
      ASSERT_TRUE(h.Start()) << h.error;
      Order(h, "Fridge", "Milk", 2);
    }
    {
      Harness h(OnSave(dir, seed));
      ASSERT_TRUE(h.Start()) << h.error;
      h.Wait(0.5f);  // restored boxes fill 0.1 s in
      const auto boxes = Boxes(h);
      ASSERT_EQ(boxes.size(), 2u) << h.State()["boxes"].dump();
      ASSERT_EQ(boxes.count(cola), 1u);
      EXPECT_EQ(boxes.at(cola), std::make_pair(std::string("Cola"), 3));
      for (const auto& [id, box] : boxes) {
        if (id == cola) continue;
        EXPECT_EQ(box, std::make_pair(std::string("Milk"), 2)) << id;
      }
      EXPECT_EQ(SaveGameData::prefabData.size(), 2u);
    }
    fs::remove_all(dir);
  }
}
