// The cents helper: float dollars enter rounded once, percentages round half away from zero,
// and every text shows the exact cents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "shop_state/DollarView.h"
#include "shop_state/Money.h"

using money::Cents;

// Each case is checked twice: the cents against a fixed number, and the text of those cents
// against the text of the float itself. The second check is what ties rounding to the decimal text
// and not to the binary value: 37.035f lies under the half, so rounding its exact value would give
// 3703, while its text 37.035 gives 3704.
TEST(Money, FloatDollarsEnterRoundedHalfAwayFromZeroAsTheirTextShows) {
  struct Case {
    float dollars;
    Cents cents;
  };
  const Case cases[] = {
      {14.40f, 1440},           {-14.40f, -1440},
      {0.125f, 13},             {-0.125f, -13},           // an exact half
      {37.035f, 3704},          {-37.035f, -3704},        // just below the half in binary; its text is the half
      {0.004f, 0},              {-0.004f, 0},             {-0.0f, 0},
      {0.005f, 1},              {99999.99f, 9999999},     // the float is 99999.9921875
      {9639.99f, 963999},       {1e12f, money::kMaxCents},  // 999999995904 in binary; its text is 1E+12
      {-1e12f, -money::kMaxCents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::FormatNumber(c.dollars));
    const auto got = money::FromDollars(c.dollars);
    // Asserted, not expected, because the next line dereferences the optional and an empty one
    // must stop the case here.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.cents);
    // Small negatives matter here: -0.004f becomes 0 cents, whose text is "0.00", so the float's
    // own text must not read "-0.00" either.
    EXPECT_EQ(money::FormatF2(*got), eng::FormatF2(c.dollars)) << "counted as shown";
  }
}

TEST(Money, NoAmountsAreRefused) {
  const float inf = std::numeric_limits<float>::infinity();
  // The next float after 1e12f, 65536 dollars further on. The limit itself is accepted in the test
  // above, so together they pin the bound to a single float step.
  const float justAbove = std::nextafter(1e12f, inf);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), inf, -inf, justAbove, -justAbove, 3.4e38f,
                    -std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(eng::FormatNumber(bad));
    EXPECT_FALSE(money::FromDollars(bad).has_value());
  }
}

// The share is amount times percent over 100, rounded once at the end: 123450 x 3 / 100 = 3703.5,
// which becomes 3704. Negative amounts mirror positive ones. In the last case the result fits
// Cents but amount times 100 does not, so the product cannot simply be formed in Cents.
TEST(Money, PercentRoundsHalfAwayFromZeroOnTheExactAmount) {
  struct Case {
    Cents amount;
    int percent;
    Cents share;
  };
  const Case cases[] = {
      {100000, 3, 3000}, {-100000, 3, -3000},  // 1000.00 -> 30.00
      {50, 3, 2},        {-50, 3, -2},         // 1.5 cents
      {49, 3, 1},        {-49, 3, -1},         // 1.47 cents
      {150, 1, 2},       {-150, 1, -2},        // 1.5 cents
      {149, 1, 1},       {0, 3, 0},
      {123450, 3, 3704},                       // 37.035
      {964000, 1, 9640}, {999, 100, 999},      {12345, 0, 0},
      {money::kMaxCents, 3, 3'000'000'000'000}, {-money::kMaxCents, 100, -money::kMaxCents},
      {std::numeric_limits<Cents>::max(), 100, std::numeric_limits<Cents>::max()},  // no overflow inside
  };
  for (const Case& c : cases) EXPECT_EQ(money::Percent(c.amount, c.percent), c.share) << c.amount << " x " << c.percent << " %";
}

// The short text drops trailing zeros after the point, and the point with them (360 is "3.6", 1000
// is "10"), but keeps zeros of the whole part (9640). Two cases guard the sign: -5 has zero whole
// dollars, so the minus cannot come from them, and the smallest Cents has no positive counterpart
// in its own type.
TEST(Money, TextsShowTheExactCents) {
  struct Case {
    Cents cents;
    const char* f2;
    const char* shortText;
  };
  const Case cases[] = {
      {0, "0.00", "0"},
      {5, "0.05", "0.05"},
      {-5, "-0.05", "-0.05"},
      {360, "3.60", "3.6"},
      {1000, "10.00", "10"},
      {-3000, "-30.00", "-30"},
      {964000, "9640.00", "9640"},
      {12345678901, "123456789.01", "123456789.01"},  // beyond a float's cents
      {-money::kMaxCents, "-1000000000000.00", "-1000000000000"},
      {std::numeric_limits<Cents>::min(), "-92233720368547758.08", "-92233720368547758.08"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(money::FormatF2(c.cents), c.f2);
    EXPECT_EQ(money::FormatShort(c.cents), c.shortText);
  }
}

// The saved text counts cents, so "964000" is 9640.00 dollars. The limit itself parses; one cent
// beyond it on either side is refused, as is a number too long for 64 bits. Spaces, a plus sign, a
// fraction or an exponent refuse the whole text, with no partial result.
TEST(Money, SavedCentsParseOnlyAsWholeNumbersInRange) {
  EXPECT_EQ(money::Parse("964000"), Cents(964000));
  EXPECT_EQ(money::Parse("-5"), Cents(-5));
  EXPECT_EQ(money::Parse(money::ToText(money::kMaxCents)), money::kMaxCents);
  for (const char* bad : {"", "-", "+5", " 5", "5 ", "12.5", "1e5", "abc", "0x10", "100000000000001",
                          "-100000000000001", "99999999999999999999"})
    EXPECT_FALSE(money::Parse(bad).has_value()) << "\"" << bad << "\"";
}

TEST(Money, TheFloatViewReadsTheNearestFloatAndWritesRoundedCents) {
  Cents held = 963999;
  // The view holds no amount of its own: a write through it changes held, and a later change to
  // held shows in the next read.
  money::DollarView view(held);
  EXPECT_EQ(float(view), 9639.99f);
  view = 14.405f;
  EXPECT_EQ(held, 1441);
  view = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(held, 1441) << "no amount is refused";
  // The float nearest to this amount is 123456792, so reading through the view loses cents that
  // held still has.
  held = 12345678901;
  EXPECT_EQ(float(view), 123456789.01f) << "the nearest float, whatever it drops";
}
