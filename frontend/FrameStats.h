#pragma once
// Frame timings for the window benchmark: each frame's interval since the previous presented
// frame and its busy time (the work before the pacer's wait), summed up as one line.
#include <string>
#include <vector>

namespace fe {

class FrameStats {
 public:
  void Add(double intervalMs, double busyMs);
  size_t frames() const { return interval_.size(); }
  // "frames N fps F interval p50 A p95 B max C busy p50 D p95 E max F" (milliseconds).
  std::string Summary() const;

 private:
  std::vector<double> interval_, busy_;
};

// The rank-based percentile (0 to 100) of the values; 0 when there are none.
double Percentile(std::vector<double> values, double pct);

}  // namespace fe
