#pragma once
// The one random source. Seedable; tests can also script the next values it returns.
#include <cstdint>
#include <deque>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 12345) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  static int Range(int minInclusive, int maxExclusive);  // [a, b); returns a when b <= a
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1], 1 included
  // A fresh general-purpose generator, seeded from this source (one per shuffle).
  static std::mt19937 NewGenerator();

  void ScriptInts(std::initializer_list<int> v) { ints_.insert(ints_.end(), v); }
  void ScriptValues(std::initializer_list<float> v) { values_.insert(values_.end(), v); }

  int NextInt(int a, int b);
  float NextValue();
  uint64_t NextBits();

 private:
  std::mt19937_64 gen_;
  std::deque<int> ints_;
  std::deque<float> values_;
};

}  // namespace eng
