// A side cashier whose pay spot no walk reaches: the customers who chose it give up after the
// walk limit, as at the register and the vending machines, rather than stand for ever and keep
// the shop full; the station is left free and nobody is charged or counted.
#include <gtest/gtest.h>

#include "../stock/BuildModeSupport.h"
#include "SideCashierTestSupport.h"
#include "shop_state/DailyStats.h"
#include "shop_state/SaveGameData.h"

using namespace side;

namespace {

constexpr glm::vec3 kStation{-3.0f, 0.0f, -2.0f};
constexpr glm::vec3 kInside{0.0f, 0.0f, 2.0f};

}  // namespace

// The station placed through its ghost, then a shelf set down by the debug panel on its pay spot:
// one customer walks to the station, the next queues for it.
TEST(SideCashierReach, CustomersGiveUpAWalkToACutOffPaySpotAndLeaveUnserved) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  BigBoxDataHolder* box = build::Deliver(h, "SideCashier");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(build::Unpack(h, *box)) << h.error;
  h.Teleport({0.0f, 0.0f, 2.0f});
  build::AimFloor(h, kStation);
  ASSERT_TRUE(build::PlaceShown()) << "the ghost lets the player put it there";
  ASSERT_TRUE(h.Press("PlaceItemButton")) << h.error;
  h.Wait(6.0f);  // placed, and past the greeting
  ASSERT_EQ(cust::Shop().CurrentSideCashiers.size(), 1u);
  SideCashier* station = cust::Shop().CurrentSideCashiers.front().get();
  // The debug panel sets a shelf down 1.8 m ahead: onto the pay spot.
  const glm::vec3 pay = station->arriveWaypoint->position();
  h.Teleport({pay.x, 0.0f, pay.z + 1.8f});
  h.AimAt({pay.x, 0.5f, pay.z});
  h.Frames(1);
  ShelfDataHolder* shelf = shelf::Place(h, shelf::kSingle);
  ASSERT_NE(shelf, nullptr);
  h.Teleport({3.0f, 0.0f, 2.0f});

  const money::Cents balance = SaveGameData::BalanceCents;
  const float served = DailyStats::customerServed;
  NPC* first = Shopper(h, kInside, {Record("Cookies", 5.0f, 4.0f)});
  NPC* second = Shopper(h, kInside + glm::vec3(0.5f, 0.0f, 0.0f), {Record("Cola", 2.0f, 2.0f)});
  const eng::Ref<NPC> a = first->ref(), b = second->ref();
  first->GoToCheckout();
  second->GoToCheckout();
  EXPECT_EQ(first->phase, "toSideCashier");
  EXPECT_EQ(second->phase, "sideQueue");

  const auto gone = [](const eng::Ref<NPC>& c) { return !c.get() || c->phase == "leaving"; };
  ASSERT_TRUE(cust::RunUntil(h, [&] { return gone(a) && gone(b); }, 2.0f * NPC::kWalkLimit + 20.0f))
      << "first " << (a.get() ? a->phase : "gone") << ", second " << (b.get() ? b->phase : "gone");
  EXPECT_FALSE(station->Occupied);
  EXPECT_EQ(station->claimant.get(), nullptr);
  EXPECT_EQ(cust::Shop().CurrentPeopleInside, 0);
  EXPECT_EQ(SaveGameData::BalanceCents, balance);
  EXPECT_EQ(DailyStats::customerServed, served);
  EXPECT_EQ(ToastCount(h, "EMPLOYEE SOLD: $5.00"), 0u);
}
