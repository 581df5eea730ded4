// Build mode as the player uses it: a furniture box unpacked into a ghost that glides after the
// aimed cell, its valid and invalid looks, its 90-degree turns, and Place only when valid and
// still.
#include <gtest/gtest.h>

#include "BuildModeSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"

using namespace build;

namespace {

constexpr glm::vec3 kCell{0.5f, 0.0f, 0.5f};  // the cell of (0.3, 0, 0.2) on the shop's floor

eng::GameObject* Blocker(const glm::vec3& at) {
  eng::GameObject* b = eng::E().CreateObject("Blocker");
  b->SetPosition(at + glm::vec3(0.0f, 0.5f, 0.0f));
  b->AddComponent<eng::BoxCollider>()->SetSize({0.3f, 1.0f, 0.3f});
  return b;
}

struct Unpacked {
  Harness h{ReturningPlayer()};
  BigBoxDataHolder* box = nullptr;
  bool Begin() {
    if (!h.Start()) return false;
    box = Deliver(h, "Shelf-Single");
    if (!box || !Unpack(h, *box)) return false;
    h.Teleport({0.0f, 0.0f, 3.0f});
    AimFloor(h, {0.3f, 0.0f, 0.2f});
    return Ghost() != nullptr;
  }
};

}  // namespace

TEST(BuildMode, UnpackParksTheBoxAndTheGhostFollowsTheAimedCellWithItsLook) {
  Unpacked u;
  ASSERT_TRUE(u.Begin()) << u.h.error;
  nlohmann::json s = u.h.State();
  EXPECT_TRUE(s["flags"]["buildingPlaceMode"]);
  EXPECT_EQ(s["furnitureBoxes"][0]["unpacked"], true);
  EXPECT_GT(glm::length(u.box->gameObject()->position()), 1000.0f) << "out of the shop";
  EXPECT_EQ(s["ghost"]["kind"], "Shelf - Single");
  EXPECT_TRUE(At(Ghost()->gameObject()->position(), kCell));
  EXPECT_TRUE(s["ghost"]["valid"]);
  EXPECT_TRUE(PlaceShown());
  EXPECT_FALSE(Shown("Unpack")) << "a second unpack is not offered";
  u.box->Unpack();
  EXPECT_EQ(eng::E().FindObjectsOfType<RaycastGhost>(false).size(), 1u) << "nor done";

  // Aimed at nothing, everything stays: the Place button shown on the last valid cell is usable.
  AimAtNothing(u.h);
  EXPECT_TRUE(PlaceShown());

  // A surface that is not buildable: the ghost follows, invalid.
  AimFloor(u.h, {0.3f, 0.0f, 6.6f});
  EXPECT_TRUE(At(Ghost()->gameObject()->position(), glm::vec3(0.5f, 0.01f, 6.5f))) << "on the sidewalk";
  EXPECT_FALSE(Ghost()->Valid());
  EXPECT_FALSE(PlaceShown());

  // Any other layer (the shop's wall): the ghost stays where it is, invalid.
  AimFloor(u.h, {0.3f, 0.0f, 0.2f});
  ASSERT_TRUE(Ghost()->Valid());
  u.h.AimAt({-6.0f, 1.5f, 1.0f});
  u.h.Wait(0.3f);
  EXPECT_TRUE(At(Ghost()->gameObject()->position(), kCell));
  EXPECT_FALSE(Ghost()->Valid());
  EXPECT_FALSE(PlaceShown());
}

TEST(BuildMode, AGhostTouchingAnythingIsInvalidUntilEveryContactHasLeft) {
  Unpacked u;
  ASSERT_TRUE(u.Begin()) << u.h.error;
  eng::GameObject* a = Blocker(kCell + glm::vec3(0.3f, 0.0f, 0.0f));
  eng::GameObject* b = Blocker(kCell - glm::vec3(0.3f, 0.0f, 0.0f));
  u.h.Frames(3);
  EXPECT_FALSE(Ghost()->Valid());
  EXPECT_FALSE(PlaceShown());
  eng::E().Destroy(a);
  u.h.Frames(3);
  EXPECT_FALSE(Ghost()->Valid()) << "still inside the other one";
  eng::E().Destroy(b);
  u.h.Frames(3);
  EXPECT_TRUE(Ghost()->Valid());
  EXPECT_TRUE(PlaceShown());

  // A cell against the left wall: the shelf's width reaches into the wall until it is turned.
  u.h.Teleport({-3.0f, 0.0f, 0.0f});
  AimFloor(u.h, {-5.7f, 0.0f, -1.5f});
  EXPECT_TRUE(At(Ghost()->gameObject()->position(), glm::vec3(-5.5f, 0.0f, -1.5f)));
  EXPECT_FALSE(Ghost()->Valid());
  ASSERT_TRUE(u.h.Press("TurnRight"));
  u.h.Wait(0.6f);
  EXPECT_TRUE(Ghost()->Valid()) << "its back to the wall";
}

TEST(BuildMode, TurnsTakeHalfASecondDoNotQueueAndHidePlace) {
  Unpacked u;
  ASSERT_TRUE(u.Begin()) << u.h.error;
  ASSERT_TRUE(u.h.Press("TurnRight"));
  EXPECT_TRUE(u.h.State()["ghost"]["turning"]);
  EXPECT_FALSE(PlaceShown());
  ASSERT_TRUE(u.h.Press("TurnRight"));  // ignored: the first turn runs
  u.h.Wait(0.4f);
  EXPECT_TRUE(Hub().rotateHappen);
  u.h.Wait(0.15f);
  EXPECT_FALSE(Hub().rotateHappen);
  EXPECT_NEAR(Ghost()->gameObject()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(PlaceShown());
  ASSERT_TRUE(u.h.Press("TurnRight"));
  u.h.Wait(0.6f);
  EXPECT_NEAR(Ghost()->gameObject()->eulerAngles().y, 180.0f, 1e-3f);
  ASSERT_TRUE(u.h.Press("TurnLeft"));
  u.h.Wait(0.6f);
  EXPECT_NEAR(Ghost()->gameObject()->eulerAngles().y, 90.0f, 1e-3f);
}

// A turn started while the aim finds nothing used to leave Place shown: pressed mid-turn it set
// the fixture at a slant and left the turn flag set for good.
TEST(BuildMode, PlaceIsRefusedWhileTheGhostTurnsEvenAimedAtNothing) {
  Unpacked u;
  ASSERT_TRUE(u.Begin()) << u.h.error;
  AimAtNothing(u.h);
  ASSERT_TRUE(PlaceShown());
  ASSERT_TRUE(u.h.Press("TurnRight"));
  u.h.Frames(2);
  EXPECT_FALSE(PlaceShown());
  Hub().PlaceItemButton->onClick.Invoke();  // a press the hidden button would not take
  u.h.Frames(1);
  EXPECT_TRUE(Hub().buildingPlaceMode);
  ASSERT_NE(Ghost(), nullptr);
  u.h.Wait(0.6f);
  AimFloor(u.h, {0.3f, 0.0f, 0.2f});
  ASSERT_TRUE(u.h.Press("PlaceItemButton"));
  u.h.Wait(0.3f);
  ShelfDataHolder* unit = Unit(Spawner().lastPlacedId);
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->gameObject()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(Hub().rotateHappen);
  EXPECT_FALSE(Hub().buildingPlaceMode);
}

// A ghost that dies mid-turn forgets the turn: the next ghost offers Place again.
TEST(BuildMode, AGhostDestroyedMidTurnLeavesNoTurnBehind) {
  Unpacked u;
  ASSERT_TRUE(u.Begin()) << u.h.error;
  ASSERT_TRUE(u.h.Press("TurnRight"));
  eng::E().Destroy(Ghost()->gameObject());
  u.h.Frames(1);
  EXPECT_FALSE(Hub().rotateHappen);
  EXPECT_EQ(Hub().globalGhost, nullptr);
  u.h.Wait(0.6f);
  EXPECT_FALSE(Hub().rotateHappen) << "no turn starts without a live ghost";

  // Build mode ends with nothing placed: the box is back where it lay, still listed.
  Spawner().SpawnCustomShelf(eng::E().FindTemplate("Shelf - Single"));
  u.h.Frames(2);
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_FALSE(u.box->Unpacked());
  EXPECT_LT(glm::length(u.box->gameObject()->position()), 100.0f);
  EXPECT_TRUE(Listed(SavedList("bigBoxData"), u.box->UniqueID));
  ASSERT_TRUE(Unpack(u.h, *u.box));
  u.h.Teleport({0.0f, 0.0f, 3.0f});
  AimFloor(u.h, {0.3f, 0.0f, 0.2f});
  EXPECT_TRUE(PlaceShown());
}

TEST(BuildMode, ABoxWithNoFixtureIsNotUnpacked) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  BigBoxDataHolder* box = Deliver(h, "SideCashier");
  ASSERT_NE(box, nullptr);
  box->myPrefabType = {};  // a carton whose fixture template is missing
  box->Unpack();
  h.Frames(1);
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_FALSE(box->Unpacked());
  EXPECT_TRUE(ErrorsContain(h, "no fixture to unpack"));
}
