// A fixture set down over a box lying on the floor swallows it. The ghost counts a lying stock
// box or furniture box as an obstacle, and Place is never offered on the way to it: the fixture is
// placed where the ghost stands, so a Place mid-glide set it down over what the glide had not
// reached yet.
#include <gtest/gtest.h>

#include "BuildModeSupport.h"
#include "stock/SpawnBox.h"

using namespace build;

namespace {

constexpr glm::vec3 kCell{0.5f, 0.0f, 0.5f};  // the box's cell
constexpr glm::vec3 kBeside{-0.9f, 0.0f, 0.9f};  // a point of the free cell beside it
constexpr glm::vec3 kClearOfBox{0.1f, 0.0f, 0.9f};  // a point of the box's cell the ray reaches

struct Obstacle {
  const char* name;
  eng::GameObject* (*make)(Harness&);
};

eng::GameObject* StockBox(Harness&) { return Spawner().SpawnCustomBox("Cola", 1); }
eng::GameObject* FurnitureBox(Harness& h) {
  BigBoxDataHolder* b = Deliver(h, "Shelf-Single");
  return b ? b->gameObject() : nullptr;
}

}  // namespace

TEST(GhostOverBox, NoPlaceOverALyingBoxNeitherOnTheWayNorThere) {
  for (const Obstacle& o : {Obstacle{"stock box", StockBox}, Obstacle{"furniture box", FurnitureBox}}) {
    SCOPED_TRACE(o.name);
    Harness h{ReturningPlayer()};
    ASSERT_TRUE(h.Start()) << h.error;
    BigBoxDataHolder* carton = Deliver(h, "Shelf-Single");
    eng::GameObject* box = o.make(h);
    ASSERT_TRUE(carton && box);
    box->SetPosition(kCell + glm::vec3(0.2f, 0.3f, 0.0f));
    h.Wait(5.0f);  // at rest, asleep
    ASSERT_LT(box->position().y, 0.5f) << "lying on the floor";
    ASSERT_TRUE(Unpack(h, *carton));
    h.Teleport({0.0f, 0.0f, 3.0f});
    AimFloor(h, kBeside);
    ASSERT_NE(Ghost(), nullptr);
    ASSERT_TRUE(Ghost()->Valid());
    ASSERT_TRUE(PlaceShown());

    h.AimAt(kClearOfBox);
    for (int frame = 0; frame < 20; ++frame) {
      h.Frames(1);
      ASSERT_FALSE(PlaceShown()) << "frame " << frame << " of the glide";
    }
    ASSERT_TRUE(At(Ghost()->gameObject()->position(), kCell));
    EXPECT_FALSE(Ghost()->Valid());
    EXPECT_FALSE(h.State()["ghost"]["valid"]);
    EXPECT_FALSE(h.Press("PlaceItemButton"));
    EXPECT_TRUE(Hub().buildingPlaceMode);

    // The box taken away (out onto the street), the same cell is free.
    box->SetPosition({-3.0f, 0.3f, 8.0f});
    h.Wait(0.5f);
    EXPECT_TRUE(Ghost()->Valid());
    EXPECT_TRUE(PlaceShown());
  }
}
