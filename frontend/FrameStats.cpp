/*
 * Collects two timings per frame and reduces them to a mean frame rate and percentiles.
 */
#include "frontend/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace fe {

void FrameStats::Add(double intervalMs, double busyMs) {
  interval_.push_back(intervalMs);
  busy_.push_back(busyMs);
}

double Percentile(std::vector<double> v, double pct) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  // Nearest rank, counted from 1: for ten values, 50 gives rank 5 (index 4) and 95 gives ceil(9.5)
  // = 10, the largest.
  const double rank = std::ceil(std::clamp(pct, 0.0, 100.0) / 100.0 * static_cast<double>(v.size()));
  const size_t at = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
  return v[std::min(at, v.size() - 1)];
}

std::string FrameStats::Summary() const {
  const double total = std::accumulate(interval_.begin(), interval_.end(), 0.0);
  // The mean over the whole time: intervals of 10 and 30 ms give 2000 / 40 = 50 fps.
  const double fps = total > 0.0 ? 1000.0 * static_cast<double>(interval_.size()) / total : 0.0;
  char line[256];
  std::snprintf(line, sizeof line,
                "frames %zu fps %.1f interval p50 %.2f p95 %.2f max %.2f busy p50 %.2f p95 %.2f max %.2f",
                interval_.size(), fps, Percentile(interval_, 50), Percentile(interval_, 95), Percentile(interval_, 100),
                Percentile(busy_, 50), Percentile(busy_, 95), Percentile(busy_, 100));
  return line;
}

}  // namespace fe
