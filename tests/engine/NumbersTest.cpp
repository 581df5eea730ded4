/*
 * Checks how numbers become text and text becomes numbers, with tables of inputs and exact
 * expected results. Two formatters are covered, one with two fixed decimals and one with the
 * shortest digits, then the float and integer parsers. The round-trip test joins both directions:
 * it feeds the default text straight into the float parser, so a change to either grammar can
 * break it.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using eng::FormatF2;
using eng::FormatNumber;
using eng::ParseFloat;
using eng::ParseInt;

// Rounding starts from the shortest decimal text, not from the binary value, and a tie goes away
// from zero: 9.995f has the text 9.995, which rounds up and carries to 10.00.
TEST(Numbers, F2RoundsTheShortestTextHalfAwayFromZero) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {12.125f, "12.13"},
      {37.035f, "37.04"},   // the float is 37.03499..., its shortest text 37.035
      {2.675f, "2.68"},     // likewise; printf would say 2.67
      {-0.001f, "0.00"},    // all zeros: no minus
      {-0.005f, "-0.01"},   // away from zero on the negative side
      {0.005f, "0.01"},
      {1234.5f, "1234.50"}, // no digit grouping
      {-20.0f, "-20.00"},
      {9.995f, "10.00"},    // carry into a new digit
      {-99.999f, "-100.00"},
      {0.0f, "0.00"},
      {-0.0f, "0.00"},
      {1e-5f, "0.00"},
      {1e9f, "1000000000.00"},
      {0.1f, "0.10"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatF2(c.value), c.text) << "value " << c.value;
}

// Fixed form runs from 0.0001 up to below 1e9: 1e8f prints all its digits while 1e9f turns into
// 1E+09, and 1e-5f into 1E-05. The exponent carries a sign and at least two digits.
TEST(Numbers, DefaultTextIsShortestWithExponentFormAtTheDecidedBounds) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {2.5f, "2.5"},
      {15.0f, "15"},
      {-2.0f, "-2"},
      {2.99f, "2.99"},
      {0.1f, "0.1"},
      {1e9f, "1E+09"},
      {1e8f, "100000000"},
      {123456789.0f, "123456790"},  // the float's shortest digits, padded in fixed form
      {1.5e10f, "1.5E+10"},
      {1e-5f, "1E-05"},
      {1.5e-7f, "1.5E-07"},
      {0.0001f, "0.0001"},
      {-0.0f, "-0"},  // the shortest text that reads back as negative zero
      {0.0f, "0"},
      {FLT_MAX, "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << "value " << c.value;
}

// Outer whitespace is dropped, and commas between digits before the point are skipped without
// checking group sizes, so "1,5" reads as 15. A comma needs a digit on both sides.
TEST(Numbers, ParseFollowsTheDecidedGrammar) {
  struct Case {
    const char* text;
    std::optional<float> value;  // nullopt: refused
  } cases[] = {
      {" 2.5 ", 2.5f},
      {"\t-2.5\n", -2.5f},
      {"+3", 3.0f},
      {"1,5", 15.0f},
      {"1,000.5", 1000.5f},
      {"-1,234,567", -1234567.0f},
      {"1,5.", 15.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1.5e+3", 1500.0f},
      {"2E-2", 0.02f},
      {"1e-50", 0.0f},  // too small reads as zero
      {"3.4028235e38", FLT_MAX},
      {",5", std::nullopt},
      {"5,", std::nullopt},
      {"1,,5", std::nullopt},
      {"1.5,0", std::nullopt},  // commas only before the point
      {"1,.5", std::nullopt},
      {"NaN", std::nullopt},
      {"inf", std::nullopt},
      {"-Infinity", std::nullopt},
      {"1e39", std::nullopt},
      {"-1e39", std::nullopt},
      {"3.4028236e38", std::nullopt},  // rounds past the largest float
      {"1e999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"- 5", std::nullopt},
      {"1 5", std::nullopt},
      {"0x10", std::nullopt},
      {"1.2.3", std::nullopt},
      {"2,5 kg", std::nullopt},
  };
  for (const auto& c : cases) {
    // No row expects -7, so finding it afterwards proves that a refused parse wrote nothing.
    float out = -7.0f;
    bool ok = ParseFloat(c.text, out);
    EXPECT_EQ(ok, c.value.has_value()) << "\"" << c.text << "\"";
    if (c.value) {
      // Compared exactly, without a tolerance: the parser has to land on the same float as the
      // literal.
      EXPECT_EQ(out, *c.value) << "\"" << c.text << "\"";
    } else {
      EXPECT_EQ(out, -7.0f) << "a refused parse must leave the output alone: \"" << c.text << "\"";
    }
  }
}

TEST(Numbers, DefaultTextReadsBackBitExactly) {
  // Finite values only, since the parser refuses NaN and -Infinity.
  const uint32_t patterns[] = {0x00000000u, 0x80000000u, 0x00000001u, 0x807FFFFFu, 0x00800000u, 0x3F7FFFF9u,
                               0x7F7FFFFFu, 0xFF7FFFFFu, 0x3DCCCCCDu, 0x4CBEBC20u, 0x3727C5ACu, 0x42C80001u};
  for (uint32_t bits : patterns) {
    float v = std::bit_cast<float>(bits);
    // None of the patterns is 1.0, so a parse that reports success without writing is caught.
    float back = 1.0f;
    ASSERT_TRUE(ParseFloat(FormatNumber(v), back)) << FormatNumber(v);
    // Bits are compared because -0 == 0 as floats; 0x80000000 has to travel through "-0" and keep
    // its sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back), bits) << FormatNumber(v);
  }
}

TEST(Numbers, ParseIntUsesTheSameGroupingAndRefusesOverflow) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {" 42 ", 42},
      {"-1,000", -1000},
      {"+7", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {",1", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const auto& c : cases) {
    int out = -7;
    EXPECT_EQ(ParseInt(c.text, out), c.value.has_value()) << "\"" << c.text << "\"";
    // One check serves both outcomes: a refused text must leave the starting -7 in place.
    EXPECT_EQ(out, c.value.value_or(-7)) << "\"" << c.text << "\"";
  }
}

}  // namespace
