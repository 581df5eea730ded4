// The employee's sale at a side cashier: 1.28 s an item after the customer has reached the pay
// spot, the sum to the cent in the toast and the balance, the day's markup, the count and the
// review; the customer leaves 0.1 s later and the station is left free and clean.
#include <gtest/gtest.h>

#include <algorithm>

#include "../stock/VendingTestSupport.h"
#include "SideCashierTestSupport.h"
#include "customers/SaleCounting.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/DailyStats.h"
#include "shop_state/DayFinalizerData.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"

using namespace side;

namespace {

constexpr glm::vec3 kStation{-3.0f, 0.0f, -2.0f};
constexpr glm::vec3 kInside{-3.0f, 0.0f, 1.5f};
constexpr double kFrame = 1.0 / 60.0;

const char* const kReviews[] = {"This employee was nice to me! Have a good day.",
                                "You already have an employee? Nice job!", "Thank you for this shop, good service.",
                                "The employee I met was kind to me, best shop.", "Thank you! Have a nice day!"};

size_t Reviews(const Harness& h) {
  size_t n = 0;
  for (const char* r : kReviews) n += ToastCount(h, r);
  return n;
}

double Now() { return eng::E().time.time; }

size_t Plays(const Harness& h, int clip) {
  const std::vector<int> clips = h.SoundClips();
  return size_t(std::count(clips.begin(), clips.end(), clip));
}

struct Shop {
  Harness h{ReturningPlayer()};
  SideCashier* station = nullptr;
  Shop() {
    EXPECT_TRUE(h.Start()) << h.error;
    cust::StopSpawner();
    station = Place(h, kStation);
    EXPECT_NE(station, nullptr);
    h.Wait(6.0f);  // past the greeting
  }
  bool Served(NPC* c, float seconds = 30.0f) {
    return cust::RunUntil(h, [c] { return c->phase == "sideServed"; }, seconds);
  }
  bool Paid(NPC* c) {
    return cust::RunUntil(h, [c] { return c->gameObject()->IsDestroyed() || c->phase == "leaving"; }, 40.0f);
  }
};

}  // namespace

// Prices 5, 7.50 and 3 over defaults 4, 8 and 3: 15.50 paid, 1 of markup, three beeps.
TEST(EmployeeSale, ThreeItemsTakeTheirScanTimeAndPayToTheCent) {
  Shop s;
  const money::Cents balance = SaveGameData::BalanceCents;
  const float profit = DayFinalizerData::ProfitValue;
  const float xp = XPFill::fill;
  DailyStats::customerServed = 14.0f;
  const int happy = DailyStats::HappyCustomer;
  NPC* c = Shopper(s.h, kInside, {Record("Cookies", 5.0f, 4.0f), Record("Cola", 7.5f, 8.0f), Record("Milk", 3.0f, 3.0f)});
  c->automaticValue = 9900;  // left from somewhere: the sale counts from nothing
  const int inside = cust::Shop().CurrentPeopleInside;
  c->GoToCheckout();
  EXPECT_EQ(c->phase, "toSideCashier");
  EXPECT_TRUE(s.station->Occupied) << "claimed while it walks there";
  ASSERT_TRUE(s.Served(c));
  const double arrived = Now();
  const nlohmann::json st = s.h.State()["sideCashiers"][0];
  EXPECT_EQ(st["occupiedBy"], c->customerId);
  EXPECT_EQ(st["sale"]["items"], 3);
  EXPECT_EQ(st["sale"]["scanned"], 0);
  ASSERT_TRUE(cust::RunUntil(s.h, [&] { return ToastShown(s.h, "EMPLOYEE SOLD: $15.50"); }, 10.0f));
  EXPECT_NEAR(Now() - arrived, 3 * 1.28, 3 * kFrame);
  EXPECT_EQ(SaveGameData::BalanceCents, balance + 1550);
  EXPECT_EQ(c->automaticValue, 0);
  EXPECT_NEAR(DayFinalizerData::ProfitValue - profit, 1.0f, 1e-4f);
  EXPECT_NEAR(XPFill::fill - xp, 0.02f, 1e-5f);
  EXPECT_EQ(DailyStats::customerServed, 15.0f);
  EXPECT_EQ(DailyStats::HappyCustomer, happy + 1);
  EXPECT_EQ(Reviews(s.h), 1u);
  EXPECT_EQ(cust::Shop().CurrentPeopleInside, inside - 1);
  EXPECT_EQ(Plays(s.h, 14), 3u) << "a beep an item";
  EXPECT_EQ(Plays(s.h, 15), 1u);
  // Free and clean: no item bagged or in the hand, no basket left on the counter.
  EXPECT_FALSE(s.station->Occupied);
  EXPECT_EQ(TakenSpots(*s.station), 0u);
  EXPECT_EQ(BaggedItems(*s.station), 0u);
  EXPECT_EQ(ItemsUnder(Hand(*s.station)), 0u);
  EXPECT_TRUE(s.station->EmployeeItem.empty());
  EXPECT_EQ(s.station->CustomerBasketParent->childCount(), 0u);
  EXPECT_TRUE(c->Bag->activeSelf());
  EXPECT_TRUE(s.h.State()["sideCashiers"][0]["occupiedBy"].is_null());

  s.h.Frames(3);
  EXPECT_EQ(c->gameObject()->tag, "NPC");
  s.h.Wait(0.1f);
  EXPECT_EQ(c->gameObject()->tag, "deathNPC") << "it leaves 0.1 s after the sale";
  EXPECT_EQ(c->aiPath->target.get(), cust::Shop().LeaveWaypoints.front().get());
  // The 15th customer of the day served by the employee does not end the day.
  s.h.Wait(3.0f);
  EXPECT_FALSE(s.h.State()["daily"]["summaryShown"]);
}

// Review and counters by what the customer met while shopping.
TEST(EmployeeSale, TheReviewSaysWhatTheCustomerMet) {
  Shop s;
  ShelfDataHolder* unit = cust::StockedShelf(s.h, "Cookies", 2);
  SlotData& skipped = shelf::Slot(shelf::Bar(unit, 1), 0);
  struct Case {
    bool pricy, unsatisfied;
    int angry, happy;
  };
  for (const Case k : {Case{true, false, 0, 0}, Case{false, true, 1, 1}, Case{false, false, 0, 1}}) {
    SCOPED_TRACE(std::string(k.pricy ? "pricy " : "") + (k.unsatisfied ? "unsatisfied" : ""));
    const int angry = DailyStats::AngryCustomer, happy = DailyStats::HappyCustomer;
    const size_t reviews = Reviews(s.h);
    NPC* c = Shopper(s.h, kInside, {Record("Milk", 3.0f, 3.0f)});
    c->unsatisfied = k.unsatisfied;
    if (k.pricy) {
      c->pricySlot = skipped.ref();
      c->pricyItemId = "Cookies";
      skipped.someoneDesire = true;  // another customer has since chosen it
    }
    c->GoToCheckout();
    ASSERT_TRUE(s.Paid(c));
    EXPECT_EQ(DailyStats::AngryCustomer - angry, k.angry);
    EXPECT_EQ(DailyStats::HappyCustomer - happy, k.happy);
    EXPECT_EQ(Reviews(s.h) - reviews, k.pricy ? 0u : 1u);
    EXPECT_EQ(ToastCount(s.h, std::string("Cookies") + customers::kTooPricyTail), 1u);
    if (k.pricy) {
      EXPECT_TRUE(skipped.someoneDesire) << "the other customer's claim stays";
    }
    skipped.someoneDesire = false;
    s.h.Wait(1.0f);
  }
}

// Twelve items on eleven bagging spots, and a customer removed in the middle of its sale: either
// way nothing is left on the spots or in the employee's hand, and the next customer bags from
// the first spot on.
TEST(EmployeeSale, TheStationIsLeftCleanForTheNextCustomer) {
  Shop s;
  std::vector<ItemClass> twelve(12, Record("Cola", 2.0f, 2.0f));
  NPC* many = Shopper(s.h, kInside, twelve);
  const std::vector<eng::ObjRef> items(many->myBasketItems.begin(), many->myBasketItems.end());
  many->GoToCheckout();
  ASSERT_TRUE(s.Paid(many));
  EXPECT_TRUE(ToastShown(s.h, "EMPLOYEE SOLD: $24.00"));
  EXPECT_EQ(ItemsUnder(Hand(*s.station)), 0u) << "the twelfth item is not left in the hand";
  EXPECT_EQ(BaggedItems(*s.station), 0u);
  for (const eng::ObjRef& r : items) EXPECT_TRUE(!r.get() || r->IsDestroyed());

  const money::Cents balance = SaveGameData::BalanceCents;
  const float profit = DayFinalizerData::ProfitValue;
  const int inside = cust::Shop().CurrentPeopleInside;
  NPC* gone = Shopper(s.h, kInside, {Record("Milk", 4.0f, 3.0f), Record("Milk", 4.0f, 3.0f), Record("Milk", 4.0f, 3.0f)});
  gone->GoToCheckout();
  ASSERT_TRUE(s.Served(gone));
  ASSERT_TRUE(cust::RunUntil(s.h, [&] { return s.station->scanned == 2; }, 5.0f));
  EXPECT_EQ(TakenSpots(*s.station), 2u);
  eng::E().Destroy(gone->gameObject());
  s.h.Frames(1);
  EXPECT_FALSE(s.station->Occupied) << "released with its holder";
  EXPECT_EQ(TakenSpots(*s.station), 0u);
  EXPECT_EQ(BaggedItems(*s.station), 0u);
  EXPECT_EQ(ItemsUnder(Hand(*s.station)), 0u);
  EXPECT_EQ(cust::Shop().CurrentPeopleInside, inside);
  EXPECT_EQ(SaveGameData::BalanceCents, balance) << "nothing paid";
  EXPECT_EQ(DayFinalizerData::ProfitValue, profit) << "and no markup earned";

  NPC* next = Shopper(s.h, kInside, {Record("Cheese", 4.0f, 4.0f)});
  next->GoToCheckout();
  EXPECT_EQ(next->phase, "toSideCashier") << "the free station is taken at once";
  ASSERT_TRUE(s.Served(next));
  ASSERT_TRUE(cust::RunUntil(s.h, [&] { return TakenSpots(*s.station) == 1; }, 5.0f));
  EXPECT_EQ(ItemsUnder(s.station->ItemEmployeeSlot[0].get()), 1u) << "from the first spot on";
  ASSERT_TRUE(s.Paid(next));
}

// With a vending machine in the shop, the customer goes to it 0.1 s after the sale, not out.
TEST(EmployeeSale, AServedCustomerVisitsAVendingMachine) {
  Shop s;
  VendingMachineData* machine = vending::Place(s.h, {0.3f, 0.0f, 0.2f});
  ASSERT_NE(machine, nullptr) << s.h.error;
  NPC* c = Shopper(s.h, kInside, {Record("Cola", 2.0f, 2.0f)});
  c->GoToCheckout();
  ASSERT_TRUE(cust::RunUntil(s.h, [&] { return ToastShown(s.h, "EMPLOYEE SOLD: $2.00"); }, 30.0f));
  s.h.Wait(0.25f);
  EXPECT_EQ(c->vendingMachineDataLocal.get(), machine);
  EXPECT_TRUE(machine->currentlyOccupied);
  EXPECT_EQ(c->phase, "toVending");
}
