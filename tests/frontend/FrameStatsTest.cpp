// The window benchmark's frame timings.
#include <gtest/gtest.h>

#include "frontend/FrameStats.h"

namespace fe {
namespace {

TEST(FrameStatsTest, PercentilesAreRankBased) {
  const std::vector<double> v = {5, 1, 4, 2, 3, 10, 6, 7, 9, 8};
  struct Case {
    double pct, value;
  };
  // The result is one of the samples, not a blend of two: 55% of ten values is 5.5, rounded up to
  // the 6th smallest, and 0 still picks the first.
  for (Case c : {Case{0, 1}, Case{10, 1}, Case{50, 5}, Case{95, 10}, Case{100, 10}, Case{55, 6}})
    EXPECT_EQ(Percentile(v, c.pct), c.value) << c.pct;
  EXPECT_EQ(Percentile({}, 50), 0.0);
  EXPECT_EQ(Percentile({7}, 95), 7.0);
}

TEST(FrameStatsTest, SummaryGivesRateFromIntervals) {
  FrameStats s;
  EXPECT_EQ(s.Summary().rfind("frames 0 fps 0.0 ", 0), 0u) << s.Summary();
  // One slow frame in 60 shows in the max but leaves the 95th percentile at 5.
  for (int i = 0; i < 59; ++i) s.Add(1000.0 / 60.0, 5.0);
  s.Add(1000.0 / 60.0, 12.0);
  const std::string line = s.Summary();
  EXPECT_NE(line.find("frames 60 fps 60.0 interval p50 16.67"), std::string::npos) << line;
  EXPECT_NE(line.find("busy p50 5.00 p95 5.00 max 12.00"), std::string::npos) << line;
}

}  // namespace
}  // namespace fe
