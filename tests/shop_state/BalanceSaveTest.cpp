// The balance is exact to the cent in memory, on screen and in the save across program runs;
// amounts that are no money never reach the save.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "shop_state/SaveGameData.h"
#include "ShopTestSupport.h"

using eng::SaveStore;

namespace {

// Reads the stored text and not the variable in memory; the marker keeps a missing key apart from
// a saved number.
std::string SavedCents() { return SaveStore::LoadOr<std::string>("BalanceCents", "<none>"); }

}  // namespace

// 25 charges of 14.40 make 360.00, so 10000.00 leaves 9640.00, or 964000 cents. 14.40 has no exact
// binary form, and subtracting it 25 times as a float could drift; whole cents cannot.
TEST(BalanceSave, ManySmallChargesStayOnTheCentAndSurviveTheNextRun) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  SaveGameData::AddBalance(10000.0f);
  for (int line = 0; line < 25; ++line) SaveGameData::DeductBalance(14.40f);
  EXPECT_EQ(SaveGameData::BalanceCents, 964000);
  EXPECT_EQ(SaveGameData::Balance, 9640.0f);
  EXPECT_EQ(SavedCents(), "964000");
  EXPECT_EQ(SaveStore::Load<float>("Balance"), 9640.0f) << "the float key still follows";
  h.Frames(1);
  EXPECT_EQ(LabelText("balanceText"), "9640.00$");

  ASSERT_TRUE(h.Start()) << h.error;  // the program starts again on the same save
  EXPECT_EQ(SaveGameData::BalanceCents, 964000);
  EXPECT_EQ(LabelText("balanceText"), "9640.00$");
  EXPECT_EQ(h.State()["balance"], 9640.0);
  EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

// Floats near 123 million lie 8 apart, so a single cent would vanish in one. 12345678901 cents
// less 0.01 is 12345678900, and the labels, the state and the reload must all show that.
TEST(BalanceSave, ABalanceBeyondAFloatsCentsShowsAndSavesExactly) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(SaveGameData::AddBalanceCents(12345678901));
  ASSERT_TRUE(SaveGameData::DeductBalance(0.01f));
  h.Frames(1);
  EXPECT_EQ(LabelText("balanceText"), "123456789.00$");
  EXPECT_EQ(h.State()["balance"], 123456789.0);
  ASSERT_TRUE(TapComputer(h)) << h.error;
  h.Frames(1);
  EXPECT_EQ(LabelText("ShopBalance"), "Shop Balance:        <color=#14EE00>$</color>123456789.00");
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(SaveGameData::BalanceCents, 12345678900);
  EXPECT_EQ(LabelText("balanceText"), "123456789.00$");
}

// Valid cents win over the float; without them the float is rounded to cents; if neither is usable
// the balance stays 0. Each case writes its own save before Start, since the load happens there.
TEST(BalanceSave, WhichSavedKeyTheLoadTakes) {
  struct Case {
    const char* what;
    bool hasFloat;
    float dollars;
    const char* cents;  // null: no "BalanceCents" key
    money::Cents loaded;
    const char* error;  // null: none
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // "12.5" is damaged because cents are whole, and 100000000000001 is one cent past the limit of
  // 10^14. A float of 9639.99 loads as 963999: it is rounded to its nearest cent, not repaired to
  // a rounder amount.
  const Case cases[] = {
      {"an older save with only the float", true, 1234.5f, nullptr, 123450, nullptr},
      {"an older save's drifted float", true, 9639.99f, nullptr, 963999, nullptr},
      {"both, disagreeing: the cents win", true, 5.0f, "1234567", 1234567, nullptr},
      {"only the cents", false, 0.0f, "-3000", -3000, nullptr},
      {"damaged cents: the float instead", true, 77.0f, "12.5", 7700, "BalanceCents"},
      {"absurd cents: the float instead", true, 77.0f, "100000000000001", 7700, "BalanceCents"},
      {"damaged cents, no float: unchanged", false, 0.0f, "abc", 0, "BalanceCents"},
      {"a NaN float", true, nan, nullptr, 0, "no amount"},
      {"an infinite float", true, inf, nullptr, 0, "no amount"},
      {"an absurd float", true, 3.4e38f, nullptr, 0, "no amount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    WriteSave(h.saveDir(), [&] {
      SaveStore::Save("Tutorial", false);
      if (c.hasFloat) SaveStore::Save("Balance", c.dollars);
      if (c.cents) SaveStore::Save("BalanceCents", std::string(c.cents));
    });
    ASSERT_TRUE(h.Start()) << h.error;
    EXPECT_EQ(SaveGameData::BalanceCents, c.loaded);
    EXPECT_EQ(LabelText("balanceText"), money::FormatF2(c.loaded) + "$");
    // Cases without an expected error need an empty log: a missing cents key is no damage and must
    // not be reported.
    if (c.error)
      EXPECT_TRUE(ErrorsContain(h, c.error));
    else
      EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
  }
}

// 20.00 less 50.00 gives -3000 cents: the balance may go below zero, and the one change writes
// both keys.
TEST(BalanceSave, AnOlderSaveGainsTheExactKeyAtItsFirstChange) {
  Harness h;
  WriteSave(h.saveDir(), [] {
    SaveStore::Save("Tutorial", false);
    SaveStore::Save("Balance", 20.0f);
  });
  ASSERT_TRUE(h.Start()) << h.error;
  SaveGameData::DeductBalance(50.0f);
  EXPECT_EQ(SavedCents(), "-3000");
  EXPECT_EQ(SaveStore::Load<float>("Balance"), -30.0f);
}

// A real 12.50 goes in first, so a refused amount can be seen to leave memory and both saved keys
// as they were. Negative amounts are tried too, because a negative credit is a debit and the
// reverse.
TEST(BalanceSave, AmountsThatAreNoMoneyAreRefusedAndNeverSaved) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The next float after 1e12f, which is the first one past the trillion limit.
  const float justAbove = std::nextafter(1e12f, inf);
  for (bool deduct : {false, true}) {
    for (float bad : {nan, inf, -inf, justAbove, -justAbove, 3.4e38f}) {
      SCOPED_TRACE(std::string(deduct ? "deduct " : "add ") + eng::FormatNumber(bad));
      Harness h(ReturningPlayer());
      ASSERT_TRUE(h.Start()) << h.error;
      ASSERT_TRUE(SaveGameData::AddBalance(12.5f));
      EXPECT_FALSE(deduct ? SaveGameData::DeductBalance(bad) : SaveGameData::AddBalance(bad));
      EXPECT_TRUE(ErrorsContain(h, "Money: refused"));
      EXPECT_EQ(SaveGameData::BalanceCents, 1250);
      EXPECT_EQ(SavedCents(), "1250");
      EXPECT_EQ(SaveStore::Load<float>("Balance"), 12.5f);
    }
  }
}

// Each huge credit is finite, but two of them exceed the largest float and would add up to
// infinity; both are refused, leaving the 700.00.
TEST(BalanceSave, AHugeCreditTwiceLeavesTheShopItsMoneyNextRun) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  SaveGameData::AddBalance(700.0f);
  SaveGameData::AddBalance(3.4e38f);
  SaveGameData::AddBalance(3.4e38f);
  ASSERT_TRUE(h.Start()) << h.error;
  EXPECT_EQ(SaveGameData::BalanceCents, 70000);
  EXPECT_TRUE(std::isfinite(SaveStore::Load<float>("Balance")));
}

TEST(BalanceSave, TheBalanceStopsAtATrillionEitherWay) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start()) << h.error;
  ASSERT_TRUE(SaveGameData::AddBalanceCents(money::kMaxCents)) << "exactly at the limit is a balance";
  EXPECT_FALSE(SaveGameData::AddBalanceCents(1));
  EXPECT_FALSE(SaveGameData::DeductBalance(-1e12f)) << "a negative debit is a credit";
  EXPECT_EQ(SaveGameData::BalanceCents, money::kMaxCents);
  ASSERT_TRUE(SaveGameData::DeductBalanceCents(money::kMaxCents));
  // The first debit brought the balance from the limit to 0, this one takes it to the negative
  // limit.
  ASSERT_TRUE(SaveGameData::DeductBalanceCents(money::kMaxCents));
  EXPECT_FALSE(SaveGameData::DeductBalance(0.01f));
  // The type's smallest value has no positive counterpart, so neither adding it to a negative
  // balance nor negating it for a debit may be computed unchecked.
  EXPECT_FALSE(SaveGameData::AddBalanceCents(std::numeric_limits<money::Cents>::min())) << "no overflow on the way";
  EXPECT_FALSE(SaveGameData::DeductBalanceCents(std::numeric_limits<money::Cents>::min()));
  EXPECT_EQ(SaveGameData::BalanceCents, -money::kMaxCents);
  EXPECT_EQ(SavedCents(), money::ToText(-money::kMaxCents));
  h.Frames(1);
  EXPECT_EQ(LabelText("balanceText"), "-1000000000000.00$");
}
