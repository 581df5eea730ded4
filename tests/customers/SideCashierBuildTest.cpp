// Moving and destroying a side cashier: what refuses a move or a destroy, a move while a customer
// is on its way (served once it stands again), the destroy's sweep of its keys, and a Place whose
// moved fixture vanished meanwhile.
#include <gtest/gtest.h>

#include "SideCashierTestSupport.h"
#include "../stock/BuildModeSupport.h"
#include "shop_state/SaveGameData.h"

using namespace side;
using eng::SaveStore;

namespace {

constexpr glm::vec3 kStation{-3.0f, 0.0f, -2.0f};

bool Parked(const SideCashier& s) { return s.gameObject()->position() == SpawnBox::kParkedPosition; }

// Stands in front of the counter and aims at its front.
void AimAtStation(Harness& h, const SideCashier& s) {
  h.Teleport(s.gameObject()->TransformPoint({0.0f, 0.0f, 2.6f}));
  h.Frames(1);
  h.AimAt(s.gameObject()->TransformPoint({0.4f, 0.5f, 0.55f}));
  h.Frames(2);
}

bool Offered(Harness& h, const std::string& button) {
  const nlohmann::json state = h.State();
  for (const auto& b : state["contextButtons"])
    if (b == button) return true;
  return false;
}

}  // namespace

TEST(SideCashierBuild, WhatRefusesAMove) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, kStation);
  ASSERT_NE(s, nullptr);
  struct Case {
    const char* name;
    bool open, placing, destroying;
    const char* toast;
  };
  for (const Case c : {Case{"shop open", true, false, false, SideCashier::kCloseShopToMove},
                       Case{"a placement runs", false, true, false, nullptr},
                       Case{"a fixture is being destroyed", false, false, true, nullptr}}) {
    SCOPED_TRACE(c.name);
    const size_t toasts = h.Toasts().size();
    cust::Shop().Open = c.open;
    Hub().buildingPlaceMode = c.placing;
    Hub().shelfDestroy = c.destroying;
    s->MoveShelf();
    h.Frames(1);
    EXPECT_FALSE(Parked(*s));
    EXPECT_FALSE(Hub().rearrangeItem);
    EXPECT_EQ(Hub().raycastGhost.get(), nullptr);
    ASSERT_EQ(h.Toasts().size(), toasts + (c.toast ? 1 : 0));
    if (c.toast) {
      EXPECT_EQ(h.Toasts().back(), c.toast);
    }
    cust::Shop().Open = false;
    Hub().buildingPlaceMode = Hub().shelfDestroy = false;
  }
  // Closed and idle: aimed at with empty hands, Move parks it and its ghost follows the aim.
  AimAtStation(h, *s);
  ASSERT_TRUE(h.Press("MoveButton")) << h.error;
  EXPECT_TRUE(Parked(*s));
  EXPECT_TRUE(Hub().rearrangeItem);
  EXPECT_NE(build::Ghost(), nullptr);
}

// A customer on its way to a station that is moved waits until it stands again, then is served
// there; only the pose keys change.
TEST(SideCashierBuild, AMoveWhileACustomerIsOnItsWay) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, kStation);
  ASSERT_NE(s, nullptr);
  const std::string id = s->UniqueID;
  NPC* c = Shopper(h, {0.0f, 0.0f, 1.5f}, {Record("Milk", 3.0f, 3.0f)});
  c->GoToCheckout();
  h.Frames(1);
  const nlohmann::json before = h.Keys();
  s->MoveShelf();
  ASSERT_TRUE(Parked(*s)) << "the move does not wait for the customer";
  h.Wait(3.0f);
  EXPECT_EQ(c->phase, "toSideCashier");
  Hub().raycastGhost->SetPositionAndRotation({2.0f, 0.0f, -2.0f}, glm::quat(1, 0, 0, 0));
  Spawner().SpawnCustomShelf(StationTemplate());
  EXPECT_FALSE(Hub().buildingPlaceMode);
  ASSERT_TRUE(cust::RunUntil(h, [&] { return c->phase == "leaving"; }, 30.0f));
  EXPECT_TRUE(ToastShown(h, "EMPLOYEE SOLD: $3.00"));
  const nlohmann::json after = h.Keys();
  for (const auto& [key, value] : after.items())
    if (key != id + "pos" && key != "Balance" && key != "BalanceCents" && key != "XPFill") {
      EXPECT_EQ(before.value(key, nlohmann::json()), value) << key;
    }
  EXPECT_EQ(after[id + "pos"], nlohmann::json({2.0, 0.0, -2.0}));
}

// With the shop closed and a customer still at the pay spot, the employee's sale keeps the station
// where it stands: a move then would carry the items away from the customer mid-sale. Once the
// customer has paid, Move parks it again.
TEST(SideCashierBuild, AMoveWaitsForTheSaleAtThePaySpot) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, kStation);
  ASSERT_NE(s, nullptr);
  NPC* c = Shopper(h, {0.0f, 0.0f, 1.5f}, {Record("Milk", 3.0f, 3.0f), Record("Cola", 2.0f, 2.0f)});
  c->GoToCheckout();
  ASSERT_TRUE(cust::RunUntil(h, [c] { return c->phase == "sideServed"; }, 30.0f));
  h.Wait(0.5f);
  const size_t toasts = h.Toasts().size();
  s->MoveShelf();
  h.Frames(1);
  EXPECT_FALSE(Parked(*s));
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_EQ(Hub().raycastGhost.get(), nullptr);
  ASSERT_EQ(h.Toasts().size(), toasts + 1);
  EXPECT_EQ(h.Toasts().back(), SideCashier::kInUse);
  ASSERT_TRUE(cust::RunUntil(h, [c] { return c->phase == "leaving"; }, 10.0f));
  EXPECT_TRUE(ToastShown(h, "EMPLOYEE SOLD: $5.00"));
  s->MoveShelf();
  EXPECT_TRUE(Parked(*s));
}

// The destroy button is offered with the eraser while nobody is inside; a customer being served
// keeps the station. The destroy removes every key of the station and its id from the list, and
// refuses a second destroy and a move while the station shrinks.
TEST(SideCashierBuild, WhatADestroyDoesAndWhatRefusesIt) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, kStation);
  SideCashier* other = Place(h, {3.0f, 0.0f, -2.0f});
  ASSERT_TRUE(s && other);
  const std::string id = s->UniqueID;
  ASSERT_TRUE(h.Press("EraserButton"));

  NPC* c = Shopper(h, {-3.0f, 0.0f, 1.5f}, {Record("Milk", 3.0f, 3.0f), Record("Milk", 3.0f, 3.0f)});
  c->GoToCheckout();
  ASSERT_EQ(c->currentSideCashier.get(), s);
  ASSERT_TRUE(cust::RunUntil(h, [&] { return c->phase == "sideServed"; }, 30.0f));
  AimAtStation(h, *s);
  EXPECT_FALSE(Offered(h, "DestroyB")) << "a customer is inside";
  s->DestroyShelf();
  h.Frames(1);
  EXPECT_FALSE(Hub().shelfDestroy) << "not while it serves";
  ASSERT_TRUE(cust::RunUntil(h, [&] { return c->phase == "leaving"; }, 30.0f));
  h.Frames(2);

  Hub().shelfDestroy = true;  // another fixture's destroy runs
  s->DestroyShelf();
  h.Wait(1.0f);
  EXPECT_TRUE(SaveStore::KeyExists(id + "pos")) << "ignored";
  Hub().shelfDestroy = false;

  ASSERT_TRUE(Offered(h, "DestroyB")) << h.State()["contextButtons"].dump();
  ASSERT_TRUE(h.Press("DestroyButton")) << h.error;
  EXPECT_TRUE(Hub().shelfDestroy);
  EXPECT_TRUE(ToastShown(h, SideCashier::kDestroyed));
  s->DestroyShelf();  // a second tap while it shrinks
  s->MoveShelf();     // and a move
  h.Frames(1);
  EXPECT_FALSE(Hub().rearrangeItem) << "no move of a station being destroyed";
  h.Wait(0.7f);
  EXPECT_FALSE(Hub().shelfDestroy);
  EXPECT_EQ(ToastCount(h, SideCashier::kDestroyed), 1u);
  for (const std::string& k : SaveStore::GetKeys(SaveStore::DefaultFile())) EXPECT_EQ(k.find(id), std::string::npos) << k;
  EXPECT_FALSE(build::Listed(build::SavedList("shelfData"), id));
  EXPECT_TRUE(build::Listed(build::SavedList("shelfData"), other->UniqueID)) << "the other station stays";
  ASSERT_EQ(cust::Shop().CurrentSideCashiers.size(), 1u);
  EXPECT_EQ(cust::Shop().CurrentSideCashiers.front().get(), other);
  ASSERT_TRUE(h.Reload()) << h.error;
  h.Frames(1);
  EXPECT_EQ(h.State()["sideCashiers"].size(), 1u);
}

// A fixture gone while its ghost is out: Place removes the ghost, ends build mode and saves
// nothing, where it used to leave build mode stuck with no way out.
TEST(SideCashierBuild, APlaceWhoseMovedFixtureVanishedEndsBuildMode) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = Place(h, kStation);
  ASSERT_NE(s, nullptr);
  s->MoveShelf();
  ASSERT_TRUE(Hub().rearrangeItem);
  const eng::ObjRef ghost = Hub().raycastGhost;
  ASSERT_NE(ghost.get(), nullptr);
  const nlohmann::json before = h.Keys();
  eng::E().Destroy(s->gameObject());
  h.Frames(1);
  Spawner().SpawnCustomShelf(StationTemplate());
  h.Frames(1);
  EXPECT_FALSE(Hub().buildingPlaceMode);
  EXPECT_FALSE(Hub().rearrangeItem);
  EXPECT_EQ(Hub().instanceMove.get(), nullptr);
  EXPECT_EQ(Hub().raycastGhost.get(), nullptr);
  EXPECT_EQ(ghost.get(), nullptr) << "the ghost is gone";
  EXPECT_EQ(h.Keys(), before) << "nothing saved";
}

// Bought as a furniture box: unpacked into its ghost, placed on the aimed cell, the box used up;
// the aim names its id, and the next day brings it back where it was put.
TEST(SideCashierBuild, TheBoxUnpacksIntoAStationThatComesBack) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  BigBoxDataHolder* box = build::Deliver(h, "SideCashier");
  ASSERT_NE(box, nullptr);
  const std::string boxId = box->UniqueID;
  ASSERT_TRUE(build::Unpack(h, *box)) << h.error;
  ASSERT_NE(build::Ghost(), nullptr);
  EXPECT_EQ(h.State()["ghost"]["kind"], "SideCashier");
  h.Teleport({0.0f, 0.0f, 2.0f});
  build::AimFloor(h, {-2.5f, 0.0f, -1.5f});
  ASSERT_TRUE(build::PlaceShown());
  ASSERT_TRUE(h.Press("PlaceItemButton")) << h.error;
  h.Wait(0.3f);
  const std::string id = Spawner().lastPlacedId;
  EXPECT_FALSE(build::Listed(build::SavedList("bigBoxData"), boxId)) << "the box is used up";
  EXPECT_TRUE(build::Listed(build::SavedList("shelfData"), id));
  EXPECT_EQ(SaveStore::LoadOr<std::string>(id + "myType", ""), "SideCashier");
  nlohmann::json list = h.State()["sideCashiers"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], id);
  EXPECT_TRUE(build::At({list[0]["position"][0], list[0]["position"][1], list[0]["position"][2]}, {-2.5f, 0.0f, -1.5f}));
  SideCashier* s = cust::Shop().CurrentSideCashiers.front().get();
  AimAtStation(h, *s);
  EXPECT_EQ(h.State()["aimedId"], id);
  EXPECT_TRUE(Offered(h, "Move"));

  ASSERT_TRUE(h.Reload()) << h.error;
  h.Frames(1);
  list = h.State()["sideCashiers"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], id);
  EXPECT_TRUE(build::At({list[0]["position"][0], list[0]["position"][1], list[0]["position"][2]}, {-2.5f, 0.0f, -1.5f}));
  EXPECT_TRUE(h.State()["furnitureBoxes"].empty());
}
