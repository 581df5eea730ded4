// The employee's greeting and fee: one greeting 5 s after the station starts, 50 every 605 s
// while the balance is above zero (even into a negative balance), and the first check at zero or
// below ends the fees for the day. A day reloaded before the first fee charges none.
#include <gtest/gtest.h>

#include <unistd.h>

#include "SideCashierTestSupport.h"
#include "customers/SideCashierDeducter.h"
#include "shop_state/SaveGameData.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 0.16f;  // long frames: the cycle is ten minutes

HarnessOptions LongFrames() {
  HarnessOptions o = ReturningPlayer();
  o.frameTime = kFrame;
  return o;
}

void SetBalance(money::Cents c) { SaveGameData::AddBalanceCents(c - SaveGameData::BalanceCents); }

SideCashierDeducter& Fee(SideCashier& s) { return *s.gameObject()->GetComponent<SideCashierDeducter>(); }

size_t Greetings(const Harness& h) {
  size_t n = 0;
  for (const char* g : SideCashierDeducter::kGreetings) n += side::ToastCount(h, g);
  return n;
}

// Runs to just past the station's next fee check.
void PastNextCheck(Harness& h, SideCashier& s) {
  const double at = Fee(s).nextCheckAt;
  ASSERT_GT(at, 0.0);
  h.Wait(float(at - eng::E().time.time) + 2.0f * kFrame);
}

struct Case {
  money::Cents balance;
  std::vector<money::Cents> afterChecks;  // the balance after each check until the fees end
};

class Fees : public ::testing::TestWithParam<Case> {};

TEST_P(Fees, FiftyAtEachCheckWhileTheBalanceIsAboveZero) {
  const Case c = GetParam();
  Harness h(LongFrames());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* s = side::Place(h, {-3.0f, 0.0f, -2.0f});
  ASSERT_NE(s, nullptr);
  SetBalance(c.balance);
  const double started = eng::E().time.time;
  EXPECT_NEAR(Fee(*s).nextCheckAt - started, 605.0, 0.5);
  h.Wait(4.5f);
  EXPECT_EQ(Greetings(h), 0u);
  h.Wait(1.0f);
  EXPECT_EQ(Greetings(h), 1u) << "greeted 5 s after the start";

  size_t fees = 0;
  money::Cents before = c.balance;
  for (size_t i = 0; i < c.afterChecks.size(); ++i) {
    SCOPED_TRACE("check " + std::to_string(i + 1));
    const double due = Fee(*s).nextCheckAt;
    EXPECT_NEAR(due - started, 605.0 * double(i + 1), 1.0) << "605 s apart";
    h.Wait(float(due - eng::E().time.time) - 2.0f * kFrame);
    EXPECT_EQ(SaveGameData::BalanceCents, before) << "not before its time";
    PastNextCheck(h, *s);
    EXPECT_EQ(SaveGameData::BalanceCents, c.afterChecks[i]);
    if (c.afterChecks[i] != before) ++fees;
    EXPECT_EQ(side::ToastCount(h, SideCashierDeducter::kFeeToast), fees);
    before = c.afterChecks[i];
  }
  EXPECT_TRUE(h.State()["sideCashiers"][0]["nextFeeIn"].is_null()) << "the fees have ended for the day";
  EXPECT_LT(Fee(*s).nextCheckAt, 0.0);
  // Money coming back does not restart the fees that day.
  SetBalance(100000);
  h.Wait(700.0f);
  EXPECT_EQ(SaveGameData::BalanceCents, 100000);
  EXPECT_EQ(Greetings(h), 1u) << "one greeting a day";
}

INSTANTIATE_TEST_SUITE_P(Balances, Fees,
                         ::testing::Values(Case{10000, {5000, 0, 0}},  // 100: two fees, the third check ends it
                                           Case{3000, {-2000, -2000}},  // 30 pays into the negative
                                           Case{0, {0}}, Case{-500, {-500}}),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           const money::Cents b = p.param.balance;
                           return (b < 0 ? "Minus" : "Balance") + std::to_string(b < 0 ? -b : b);
                         });

// Two stations greet and charge on their own: two fees a period.
TEST(SideCashierFee, TwoStationsChargeTwoFees) {
  Harness h(LongFrames());
  ASSERT_TRUE(h.Start()) << h.error;
  cust::StopSpawner();
  SideCashier* a = side::Place(h, {-3.0f, 0.0f, -2.0f});
  SideCashier* b = side::Place(h, {3.0f, 0.0f, -2.0f});
  ASSERT_TRUE(a && b);
  SetBalance(100000);
  h.Wait(6.0f);
  EXPECT_EQ(Greetings(h), 2u);
  PastNextCheck(h, *b);
  EXPECT_EQ(SaveGameData::BalanceCents, 90000);
  EXPECT_EQ(side::ToastCount(h, SideCashierDeducter::kFeeToast), 2u);
}

// A day shorter than the first period costs nothing: the next day starts the cycle again, with
// its greeting, and so does the next program run on the same save.
TEST(SideCashierFee, ADayReloadedBeforeTheFirstFeeChargesNone) {
  const fs::path dir = fs::temp_directory_path() / ("cs_sidefee_" + std::to_string(getpid()));
  fs::remove_all(dir);
  HarnessOptions o = LongFrames();
  o.saveDir = dir;
  std::string id;
  glm::vec3 placedAt;
  {
    Harness h(o);
    ASSERT_TRUE(h.Start()) << h.error;
    cust::StopSpawner();
    SideCashier* s = side::Place(h, {-3.0f, 0.0f, -2.0f}, 90.0f);
    ASSERT_NE(s, nullptr);
    id = s->UniqueID;
    placedAt = s->gameObject()->position();
    SetBalance(10000);
    h.Wait(600.0f);
    ASSERT_TRUE(h.Reload()) << h.error;
    cust::StopSpawner();
    h.Frames(1);
    ASSERT_EQ(h.State()["sideCashiers"].size(), 1u);
    const nlohmann::json st = h.State()["sideCashiers"][0];
    EXPECT_EQ(st["id"], id);
    EXPECT_NEAR(float(st["nextFeeIn"]), 605.0f, 1.0f) << "a new cycle";
    h.Wait(5.5f);
    EXPECT_EQ(Greetings(h), 2u) << "greeted again on the new day";
    h.Wait(500.0f);
    EXPECT_EQ(SaveGameData::BalanceCents, 10000);
  }
  {
    Harness h(o);
    ASSERT_TRUE(h.Start()) << h.error;
    h.Frames(1);
    const nlohmann::json list = h.State()["sideCashiers"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], id);
    EXPECT_NEAR(float(list[0]["position"][0]), placedAt.x, 1e-4f);
    EXPECT_NEAR(float(list[0]["rotation"][1]), 90.0f, 1e-3f);
    EXPECT_NEAR(float(list[0]["nextFeeIn"]), 605.0f, 1.0f);
    h.Wait(600.0f);
    EXPECT_EQ(SaveGameData::BalanceCents, 10000) << "no fee before the first check of the run";
  }
  fs::remove_all(dir);
}

}  // namespace
