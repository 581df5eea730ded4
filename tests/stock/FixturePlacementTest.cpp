// Placing fixtures out of their furniture boxes and moving placed ones, read back after the day's
// reload: kind, pose and list as placed, the box gone with its key, and a move that rewrites only
// the pose.
#include <gtest/gtest.h>

#include "BuildModeSupport.h"
#include "stock/SpawnBox.h"

using namespace build;
using eng::SaveStore;

namespace {

struct Placed {
  std::string id, kind;
  glm::vec3 position;
  glm::vec3 rotation;
};

// Aims at the cell, turns the ghost `turns` times right and places it.
bool PlaceAt(Harness& h, const glm::vec3& point, int turns) {
  AimFloor(h, point);
  for (int i = 0; i < turns; ++i) {
    if (!h.Press("TurnRight")) return false;
    h.Wait(0.6f);
  }
  if (!h.Press("PlaceItemButton")) return false;
  h.Wait(0.3f);
  return true;
}

}  // namespace

TEST(FixturePlacement, EveryKindPlacedFromItsBoxComesBackAsPlaced) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  struct Order {
    const char* box;   // furniture box type; null: the shelving, which no box brings
    const char* kind;
    glm::vec3 cell;
    int turns;
  };
  const Order orders[] = {{"Shelf-Single", "Shelf - Single", {-2.5f, 0.0f, -1.5f}, 1},
                          {"Fridge", "Fridge", {-0.5f, 0.0f, -1.5f}, 0},
                          {"Freezer", "Freezer", {1.5f, 0.0f, -1.5f}, 3},
                          {nullptr, "Shelving - Prefab", {0.5f, 0.0f, -3.5f}, 2}};
  std::vector<Placed> placed;
  for (const Order& o : orders) {
    std::string boxId;
    if (o.box) {
      BigBoxDataHolder* box = Deliver(h, o.box);
      ASSERT_NE(box, nullptr);
      boxId = box->UniqueID;
      ASSERT_TRUE(Listed(SavedList("bigBoxData"), boxId));
      ASSERT_TRUE(Unpack(h, *box)) << h.error;
    } else {
      Spawner().SpawnGhost(eng::E().FindTemplate(o.kind)->GetComponent<ShelfDataHolder>()->myType.get());
      h.Frames(1);
    }
    h.Teleport({0.0f, 0.0f, 2.0f});
    ASSERT_TRUE(PlaceAt(h, o.cell, o.turns)) << o.kind << ": " << h.error;
    const std::string id = Spawner().lastPlacedId;
    ShelfDataHolder* unit = Unit(id);
    ASSERT_NE(unit, nullptr) << o.kind;
    EXPECT_TRUE(At(unit->gameObject()->position(), o.cell)) << o.kind;
    EXPECT_NEAR(unit->gameObject()->eulerAngles().y, 90.0f * float(o.turns), 1e-3f) << o.kind;
    EXPECT_TRUE(Listed(SavedList("shelfData"), id)) << o.kind;
    if (o.box) {
      EXPECT_FALSE(Listed(SavedList("bigBoxData"), boxId)) << o.kind;
      EXPECT_FALSE(SaveStore::KeyExists(boxId + "myType")) << o.kind;
    }
    placed.push_back({id, o.kind, unit->gameObject()->position(), unit->gameObject()->eulerAngles()});
  }
  EXPECT_TRUE(h.State()["furnitureBoxes"].empty());

  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(0.3f);
  EXPECT_EQ(SavedList("shelfData").size(), placed.size());
  EXPECT_TRUE(h.State()["furnitureBoxes"].empty()) << "no box comes back";
  for (const Placed& p : placed) {
    ShelfDataHolder* unit = Unit(p.id);
    ASSERT_NE(unit, nullptr) << p.kind;
    EXPECT_EQ(unit->myType->name, p.kind);
    EXPECT_EQ(SaveStore::LoadOr<std::string>(p.id + "myType", ""), p.kind);
    EXPECT_TRUE(At(unit->gameObject()->position(), p.position)) << p.kind;
    EXPECT_TRUE(At(unit->gameObject()->eulerAngles(), p.rotation)) << p.kind;
  }
}

// A move parks the unit, and Place puts it down again with only its position and rotation
// rewritten in the save.
TEST(FixturePlacement, AMoveRewritesOnlyThePose) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(Unpack(h, *Deliver(h, "Shelf-Single")));
  h.Teleport({0.0f, 0.0f, 2.0f});
  ASSERT_TRUE(PlaceAt(h, {0.5f, 0.0f, -1.5f}, 0));
  const std::string id = Spawner().lastPlacedId;
  ShelfDataHolder* unit = Unit(id);
  ASSERT_NE(unit, nullptr);
  const nlohmann::json before = h.Keys(), slotsBefore = h.Keys("shelfSlot.es3");

  h.AimAt(unit->gameObject()->position() + glm::vec3(0.3f, 1.4f, 0.0f));  // its body, clear of the tags
  h.Frames(1);
  ASSERT_TRUE(h.Press("MoveButton")) << h.error;
  EXPECT_EQ(unit->gameObject()->position(), SpawnBox::kParkedPosition);
  EXPECT_TRUE(Hub().rearrangeItem);
  ASSERT_NE(Ghost(), nullptr);
  ASSERT_TRUE(PlaceAt(h, {2.5f, 0.0f, -2.5f}, 1));
  EXPECT_FALSE(Hub().rearrangeItem);
  EXPECT_EQ(Spawner().lastPlacedId, id) << "no new fixture";
  EXPECT_TRUE(At(unit->gameObject()->position(), {2.5f, 0.0f, -2.5f}));

  const nlohmann::json after = h.Keys();
  EXPECT_EQ(h.Keys("shelfSlot.es3"), slotsBefore);
  for (const auto& [key, value] : after.items()) {
    ASSERT_TRUE(before.contains(key)) << key;
    if (key == id + "pos" || key == id + "rot")
      EXPECT_NE(before[key], value) << key;
    else
      EXPECT_EQ(before[key], value) << key;
  }
  EXPECT_EQ(before.size(), after.size());
  ASSERT_TRUE(h.Reload());
  h.Wait(0.3f);
  ASSERT_NE(Unit(id), nullptr);
  EXPECT_TRUE(At(Unit(id)->gameObject()->position(), {2.5f, 0.0f, -2.5f}));
  EXPECT_NEAR(Unit(id)->gameObject()->eulerAngles().y, 90.0f, 1e-3f);
}

// The box goes only once the fixture's id and pose are saved, and without its entry in the list
// it still goes with its key.
TEST(FixturePlacement, TheBoxIsConsumedOnlyAfterTheFixtureIsSaved) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BigBoxDataHolder* box = Deliver(h, "Fridge");
  const std::string boxId = box->UniqueID;
  ASSERT_TRUE(Unpack(h, *box));
  h.Teleport({0.0f, 0.0f, 2.0f});
  AimFloor(h, {0.5f, 0.0f, -1.5f});
  std::erase(SaveGameData::bigBoxData, boxId);  // listed nowhere in memory
  ASSERT_TRUE(h.Press("PlaceItemButton"));
  const std::string id = Spawner().lastPlacedId;
  for (int frame = 0; frame < 30 && !BigBoxDataHolder::FixtureSaved(id); ++frame) {
    EXPECT_TRUE(SaveStore::KeyExists(boxId + "myType")) << "frame " << frame << ": the fixture is not saved yet";
    h.Frames(1);
  }
  ASSERT_TRUE(BigBoxDataHolder::FixtureSaved(id));
  h.Frames(2);
  EXPECT_FALSE(SaveStore::KeyExists(boxId + "myType"));
  EXPECT_FALSE(Listed(SavedList("bigBoxData"), boxId));
  EXPECT_TRUE(h.State()["furnitureBoxes"].empty());
}

// The day's reload in the middle of a placement: the box comes back, no fixture stands.
TEST(FixturePlacement, AReloadDuringThePlacementBringsTheBoxBack) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BigBoxDataHolder* box = Deliver(h, "Freezer");
  const std::string boxId = box->UniqueID;
  ASSERT_TRUE(Unpack(h, *box));
  h.Teleport({0.0f, 0.0f, 2.0f});
  AimFloor(h, {0.5f, 0.0f, -1.5f});
  ASSERT_TRUE(PlaceShown());
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Wait(0.3f);
  const nlohmann::json s = h.State();
  ASSERT_EQ(s["furnitureBoxes"].size(), 1u);
  EXPECT_EQ(s["furnitureBoxes"][0]["id"], boxId);
  EXPECT_EQ(s["furnitureBoxes"][0]["unpacked"], false);
  EXPECT_TRUE(s["shelves"].empty());
  EXPECT_EQ(s["ghost"], nullptr);
  EXPECT_FALSE(s["flags"]["buildingPlaceMode"]);
}

// Placed in the frame before the day's reload: the unit stands after it and in the next run, and
// its box is used up, neither lost nor kept beside it.
TEST(FixturePlacement, AUnitPlacedJustBeforeTheReloadIsSavedWithItsBoxUsedUp) {
  for (const char* type : {"Shelf-Single", "Fridge"}) {
    SCOPED_TRACE(type);
    Harness h(ReturningPlayer());
    ASSERT_TRUE(h.Start()) << h.error;
    ASSERT_TRUE(Unpack(h, *Deliver(h, type))) << h.error;
    h.Teleport({0.0f, 0.0f, 2.0f});
    AimFloor(h, {0.5f, 0.0f, -1.5f});
    ASSERT_TRUE(h.Press("PlaceItemButton")) << h.error;
    const std::string id = Spawner().lastPlacedId;
    ASSERT_TRUE(h.Reload()) << h.error;
    h.Wait(0.3f);
    const auto check = [&](Harness& run) {
      const nlohmann::json s = run.State();
      EXPECT_TRUE(s["furnitureBoxes"].empty());
      ASSERT_EQ(s["shelves"].size(), 1u);
      EXPECT_EQ(s["shelves"][0]["id"], id);
      EXPECT_TRUE(At(Unit(id)->gameObject()->position(), {0.5f, 0.0f, -1.5f}));
      EXPECT_EQ(SavedList("shelfData"), std::vector<std::string>{id});
    };
    check(h);
    HarnessOptions again = ReturningPlayer();
    again.saveDir = h.saveDir();
    Harness next(again);
    ASSERT_TRUE(next.Start()) << next.error;
    next.Wait(0.3f);
    check(next);
  }
}

