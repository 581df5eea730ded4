// The end of a day: the summary settles rent, bills and the two bonuses once, its Restart starts
// the next day through "Blank"; the shop clock and the loading overlay of each day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/ui/UiModule.h"
#include "shop_state/DailyStats.h"
#include "shop_state/DayFinalizerData.h"
#include "shop_state/GameClock.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/LoadScene.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "shop_state/XPFill.h"
#include "ShopTestSupport.h"

namespace {

int Count(const std::vector<std::string>& toasts, const std::string& text) {
  return int(std::count(toasts.begin(), toasts.end(), text));
}

// A returning player's shop with `balance`, ended from the debug panel as a player would.
struct DayEnd {
  // Each DayEnd owns its Harness, so a test or a table row that makes a new one gets its own shop
  // and save folder.
  Harness h{ReturningPlayer()};

  bool Start(float balance) {
    // The shop must start first: loading sets the Balance static and would overwrite a value
    // assigned before it.
    if (!h.Start()) return false;
    SaveGameData::Balance = balance;
    SaveGameData::DeductBalance(0.0f);  // saved as a day of sales would have left it
    return true;
  }
  // The debug panel has to be open before its end-day button can be pressed; && stops at the first
  // press that fails.
  bool EndDay() { return h.Press("DebugToggle") && h.Press("DebugEndDay"); }
  // The fallback of -1 is no balance used in these tests, so a missing key can't pass for a real
  // 0.
  float SavedBalance() const { return eng::SaveStore::LoadOr<float>("Balance", -1.0f); }
};

TEST(DaySummary, RentBillsAndBonusesByBalance) {
  // `atOnce` is the balance after rent and bills, `afterBonus` the one after the 350 has been
  // added a second later.
  struct Case {
    float balance;
    const char* rent;
    const char* bills;
    float atOnce;
    float afterBonus;
  };
  // Rent is 3% and bills are 1% of the balance: 1000 loses 30 and 10, leaving 960, and the bonus
  // makes 1310. For 33333.33 the rent of 999.9999 rounds to 1000.00 and the bills to 333.33, which
  // leaves 32000.00.
  const Case cases[] = {
      {1000.0f, "RENT: -$30.00", "BILLS: -$10.00", 960.0f, 1310.0f},
      {0.0f, "RENT: $0.00", "BILLS: $0.00", 0.0f, 350.0f},
      // A debt is charged nothing: a percentage of it, deducted, would pay the shop.
      {-50.0f, "RENT: $0.00", "BILLS: $0.00", -50.0f, 300.0f},
      // In whole cents, half away from zero: 1.5 and 0.5 cents are 2 and 1.
      {0.5f, "RENT: -$0.02", "BILLS: -$0.01", 0.47f, 350.47f},
      {33333.33f, "RENT: -$1000.00", "BILLS: -$333.33", 32000.0f, 32350.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::FormatF2(c.balance));
    DayEnd d;
    ASSERT_TRUE(d.Start(c.balance)) << d.h.error;
    ASSERT_TRUE(d.EndDay()) << d.h.error;
    d.h.Frames(1);  // the panel's first frame
    EXPECT_EQ(LabelText("Rent"), c.rent);
    EXPECT_EQ(LabelText("Utillity"), c.bills);
    // Compared as two-decimal text, because sums such as 0.5 - 0.02 - 0.01 are not exact in float.
    EXPECT_EQ(eng::FormatF2(SaveGameData::Balance), eng::FormatF2(c.atOnce));
    EXPECT_EQ(eng::FormatF2(d.SavedBalance()), eng::FormatF2(c.atOnce));
    // 0.9 s and then 0.1 s put one check on each side of the one-second delay.
    d.h.Wait(0.9f);
    EXPECT_EQ(eng::FormatF2(SaveGameData::Balance), eng::FormatF2(c.atOnce)) << "the bonus comes after 1 s";
    d.h.Wait(0.1f);
    EXPECT_EQ(eng::FormatF2(SaveGameData::Balance), eng::FormatF2(c.afterBonus));
    EXPECT_EQ(eng::FormatF2(d.SavedBalance()), eng::FormatF2(c.afterBonus));
    EXPECT_EQ(d.h.Toasts(), (std::vector<std::string>{DayFinalizerData::kXpToast, DayFinalizerData::kMoneyToast}));
    // A single award adds 0.1, so 0.2 here would mean that the XP bonus was given twice.
    EXPECT_FLOAT_EQ(XPFill::fill, 0.1f);
    EXPECT_TRUE(d.h.Errors().empty()) << d.h.Errors().front();
  }
}

TEST(DaySummary, LinesAndStateShowTheDay) {
  struct Case {
    float profit;
    const char* text;
  };
  // The zero row makes sure that a day without profit still prints two decimals.
  for (const Case& c : {Case{12.5f, "Profit: $12.50"}, Case{0.0f, "Profit: $0.00"}}) {
    DayEnd d;
    ASSERT_TRUE(d.Start(1000.0f));
    // Three different counts, so that a line filled from the wrong counter would show.
    DailyStats::customerServed = 15.0f;
    DailyStats::HappyCustomer = 12;
    DailyStats::AngryCustomer = 3;
    DayFinalizerData::ProfitValue = c.profit;
    // Read before the day ends, so the later true is a change and not a constant.
    EXPECT_FALSE(d.h.State()["daily"]["summaryShown"]);
    ASSERT_TRUE(d.EndDay());
    d.h.Frames(1);
    EXPECT_TRUE(GlobalVariables::GlobalVariablesG->endDayActive);
    const nlohmann::json day = d.h.State()["daily"];
    EXPECT_TRUE(day["summaryShown"]);
    EXPECT_EQ(day["customersServed"], 15);
    EXPECT_EQ(day["profit"], FloatJson(c.profit));
    EXPECT_EQ(day["summary"]["customerServed"], "Customer Served: 15");
    EXPECT_EQ(day["summary"]["profit"], c.text);
    EXPECT_EQ(day["summary"]["satisfied"], "Satisfied Customer: 12");
    EXPECT_EQ(day["summary"]["unsatisfied"], "Unsatisfied Customer: 3");
    EXPECT_EQ(day["summary"]["rent"], "RENT: -$30.00");
    EXPECT_EQ(day["summary"]["bills"], "BILLS: -$10.00");
  }
}

TEST(DaySummary, ShowingThePanelAgainChargesNothingMore) {
  DayEnd d;
  ASSERT_TRUE(d.Start(1000.0f));
  ASSERT_TRUE(d.EndDay());
  d.h.Wait(0.3f);
  // Hidden within the second (as the HUD is while a shelf is erased) and shown again.
  GlobalVariables::GlobalVariablesG->nextDay->SetActive(false);
  d.h.Frames(1);
  GlobalVariables::GlobalVariablesG->nextDay->SetActive(true);
  d.h.Frames(1);
  // Ending the day a second time is another way to show the panel, and it must not settle again
  // either.
  ASSERT_TRUE(d.h.Press("DebugToggle"));
  ASSERT_TRUE(d.h.Press("DebugEndDay"));
  // Longer than the one-second bonus delay, so a second payment started by any of the steps above
  // would have landed by now.
  d.h.Wait(2.0f);
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 1310.0f) << "one rent, one bonus";
  EXPECT_FLOAT_EQ(XPFill::fill, 0.1f);
  EXPECT_EQ(Count(d.h.Toasts(), DayFinalizerData::kXpToast), 1);
  EXPECT_EQ(Count(d.h.Toasts(), DayFinalizerData::kMoneyToast), 1);
}

TEST(DaySummary, TheXpBonusCanRaiseTheLevelWhileTheSummaryShows) {
  Harness h(ReturningPlayer());
  // 0.95 plus the bonus of 0.1 makes 1.05, enough to reach level 2; in the other tests the same
  // bonus leaves the fill at 0.1.
  WriteSave(h.saveDir(), [] { eng::SaveStore::Save("XPFill", 0.95f); });
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(h.Press("DebugToggle") && h.Press("DebugEndDay"));
  h.Wait(1.5f);  // the popup comes a second after the level-up
  EXPECT_EQ(SaveGameData::StoreLevel, 2);
  EXPECT_TRUE(Shown("nextDay"));
  EXPECT_TRUE(Shown("levelWin"));
}

TEST(DayRestart, HalfASecondInTheBonusIsPaidOnceAndTheNextDayStartsAfresh) {
  DayEnd d;
  ASSERT_TRUE(d.Start(1000.0f));
  // The counters, the profit and Open are given non-zero values so that their reset on the next
  // day can be seen.
  DailyStats::customerServed = 15.0f;
  DailyStats::HappyCustomer = 12;
  DailyStats::AngryCustomer = 3;
  DayFinalizerData::ProfitValue = 12.5f;
  ShopVariable::ShopGlobal->Open = true;
  ASSERT_TRUE(d.EndDay());
  d.h.Wait(0.5f);
  // Half a second in, the rent and bills are taken (1000 - 40) and the 350 is still due.
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 960.0f);
  ASSERT_TRUE(d.h.Press("Restart")) << d.h.error;
  EXPECT_EQ(eng::E().ActiveSceneName(), "Blank");
  // Restart pays the due bonus at once, because the scene that was waiting to pay it is being
  // left.
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 1310.0f);
  EXPECT_EQ(Count(d.h.Toasts(), DayFinalizerData::kMoneyToast), 1);
  EXPECT_EQ(DayFinalizerData::ProfitValue, 0.0f);

  // Just over the three seconds that "Blank" waits before it loads the shop.
  d.h.Wait(3.1f);
  ASSERT_TRUE(d.h.ShopLoaded());
  // Still 1310: neither the delayed payment of the old day nor the new day's start adds a second
  // 350, which would make 1660.
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 1310.0f);
  EXPECT_EQ(Count(d.h.Toasts(), DayFinalizerData::kMoneyToast), 1) << "paid once";
  EXPECT_EQ(DailyStats::customerServed, 0.0f);
  EXPECT_EQ(DailyStats::HappyCustomer, 0);
  EXPECT_EQ(DailyStats::AngryCustomer, 0);
  EXPECT_FALSE(ShopVariable::ShopGlobal->Open);
  EXPECT_FALSE(GlobalVariables::GlobalVariablesG->endDayActive);
  EXPECT_FALSE(Shown("nextDay"));
  EXPECT_EQ(LabelText("ClockText"), "08:00");
  EXPECT_TRUE(d.h.Errors().empty()) << d.h.Errors().front();

  // The next program run on this save has the bonus too.
  const std::filesystem::path dir = d.h.saveDir();
  HarnessOptions again = ReturningPlayer();
  // Pointing a new Harness at the same folder acts as a second program run on that save.
  again.saveDir = dir;
  Harness next(again);
  ASSERT_TRUE(next.Start());
  // The bonus paid by Restart was saved, and nothing was left due that this start would pay again.
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 1310.0f);
}

// A quit (or a reload) within the second between the rent and the 350: the next start pays the
// bonus, once; neither its own next day nor a third run pays it again.
TEST(DayRestart, ABonusLeftDueByAQuitIsPaidOnceByTheNextStart) {
  DayEnd d;
  ASSERT_TRUE(d.Start(1000.0f));
  ASSERT_TRUE(d.EndDay());
  d.h.Wait(0.5f);
  // The save holds the balance without the bonus, which is the state a quit at this moment leaves
  // behind.
  ASSERT_EQ(eng::FormatF2(d.SavedBalance()), "960.00");
  HarnessOptions again = ReturningPlayer();
  again.saveDir = d.h.saveDir();
  {
    Harness next(again);
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(eng::FormatF2(SaveGameData::Balance), "1310.00");
    EXPECT_EQ(eng::FormatF2(d.SavedBalance()), "1310.00");
    EXPECT_EQ(Count(next.Toasts(), DayFinalizerData::kMoneyToast), 1);
    // The debt must be cleared in the running game as well as in the save, or the scene load of
    // the next day would pay it again.
    ASSERT_TRUE(next.Reload()) << next.error;
    EXPECT_EQ(eng::FormatF2(SaveGameData::Balance), "1310.00") << "paid once";
  }
  Harness third(again);
  ASSERT_TRUE(third.Start());
  EXPECT_EQ(eng::FormatF2(SaveGameData::Balance), "1310.00");
  // The balance alone could hide a payment offset by a charge, so the missing toast is checked
  // too.
  EXPECT_EQ(Count(third.Toasts(), DayFinalizerData::kMoneyToast), 0);
  EXPECT_TRUE(third.Errors().empty()) << third.Errors().front();
}

TEST(DayRestart, ATapBeforeThePanelsFirstFrameStillSettlesTheDayOnce) {
  DayEnd d;
  ASSERT_TRUE(d.Start(1000.0f));
  ASSERT_TRUE(d.EndDay());  // the panel is shown; its first frame is the next one
  ASSERT_TRUE(d.h.Press("Restart"));
  EXPECT_EQ(eng::E().ActiveSceneName(), "Blank");
  // With no frame of the panel run yet, Restart itself has to do the whole settlement: 1000 - 30 -
  // 10 + 350.
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 1310.0f);
  EXPECT_FLOAT_EQ(XPFill::fill, 0.1f);
  EXPECT_EQ(d.h.Toasts(), (std::vector<std::string>{DayFinalizerData::kXpToast, DayFinalizerData::kMoneyToast}));
}

TEST(DayRestart, TwoTapsInOneFrameLoadOnceAndPayOnce) {
  DayEnd d;
  ASSERT_TRUE(d.Start(1000.0f));
  ASSERT_TRUE(d.EndDay());
  d.h.Wait(0.5f);
  // Pressing through UiModule directly puts both taps ahead of the same frame; the second one
  // finds the button still there, so the restart itself must ignore it.
  eng::GameObject* restart = eng::E().Find("Restart", true);
  ASSERT_TRUE(restart);
  auto& ui = eng::E().Get<eng::UiModule>();
  ui.Press(restart);
  ui.Press(restart);
  d.h.Frames(1);
  EXPECT_EQ(eng::E().ActiveSceneName(), "Blank");
  // One LoadScene means that the second tap did not start another load.
  EXPECT_EQ(eng::E().FindObjectsOfType<LoadScene>(false).size(), 1u);
  EXPECT_FLOAT_EQ(SaveGameData::Balance, 1310.0f);
  EXPECT_EQ(Count(d.h.Toasts(), DayFinalizerData::kMoneyToast), 1);
}

// Puts a real-time source of the test's own into the clock for its lifetime.
struct FakeRealTime {
  // Static, so that the source lambda can read it without capturing anything.
  static inline double now = 0.0;
  FakeRealTime() {
    // Starts at 100 and not 0, so the clock must count from the reading it took at the day's start
    // and not from the raw value.
    now = 100.0;
    GameClock::realTimeSource = [] { return now; };
  }
  // Clears the source so that the next test does not inherit a frozen clock.
  ~FakeRealTime() { GameClock::realTimeSource = nullptr; }
};

TEST(ShopClock, FortyShopMinutesARealSecondFromEightEachDay) {
  // 90 real seconds make a shop hour, 40 shop seconds to each real one. So 1.5 s gives 08:01, 89.9
  // s is cut down to 08:59, and 1440 s is 16 hours, which wraps from 08:00 to 00:00. Negative or
  // NaN elapsed time counts as none.
  const double eight = 8.0 * 3600.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double elapsed;
    const char* text;
  } cases[] = {{0.0, "08:00"},  {1.5, "08:01"},    {89.9, "08:59"}, {90.0, "09:00"},
               {1440.0, "00:00"}, {1530.0, "01:00"}, {-45.0, "08:00"}, {nan, "08:00"}};
  for (const Case& c : cases) EXPECT_EQ(GameClock::Text(eight, c.elapsed), c.text) << c.elapsed;

  // Installed before the Harness, so the shop's first clock reading already comes from it, and
  // destroyed after it.
  FakeRealTime real;
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  EXPECT_EQ(LabelText("ClockText"), "08:00");
  // 190 - 100 is 90 real seconds, one shop hour.
  FakeRealTime::now = 190.0;
  h.Frames(1);
  EXPECT_EQ(LabelText("ClockText"), "09:00");
  FakeRealTime::now = 1540.0;
  h.Frames(1);
  EXPECT_EQ(LabelText("ClockText"), "00:00");
  FakeRealTime::now = 40.0;  // a source that steps back never runs the clock backwards
  h.Frames(1);
  EXPECT_EQ(LabelText("ClockText"), "08:00");
  // Far from the first reading of 100: the new day must take its own start reading, or the label
  // would be hours past eight.
  FakeRealTime::now = 5000.0;
  ASSERT_TRUE(h.Reload());
  EXPECT_EQ(LabelText("ClockText"), "08:00") << "every day starts at eight";
  EXPECT_EQ(h.State()["daily"]["clock"], "08:00");
}

TEST(LoadingOverlay, CoversTheShopForItsFirstFiveSeconds) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());  // the shop's first frame
  const double firstFrame = eng::E().time.time;
  EXPECT_TRUE(Shown("LoadingOverlay"));
  h.Wait(4.9f);
  EXPECT_TRUE(Shown("LoadingOverlay"));
  EXPECT_TRUE(h.State()["daily"]["loadingShown"]);
  EXPECT_TRUE(h.Press("DebugToggle")) << "it takes no touches: " << h.error;
  // Pressing the button may use up frames, so the rest of the wait is worked out from the shop's
  // first frame and not assumed to be 0.1 s.
  h.Wait(float(firstFrame + 5.0 - eng::E().time.time));
  EXPECT_FALSE(Shown("LoadingOverlay"));
  EXPECT_FALSE(h.State()["daily"]["loadingShown"]);
  ASSERT_TRUE(h.Reload());
  EXPECT_TRUE(Shown("LoadingOverlay")) << "each day";
}

}  // namespace
