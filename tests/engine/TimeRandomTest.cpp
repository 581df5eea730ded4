// Game and real time, the fixed headless frame time, and the one random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;

// Sixty frames make one second. While paused, game time stays at 1 and real time reaches 2. The
// frame count includes paused frames: 60 + 60 + 1 = 121.
TEST(Time, GameTimeIsScaledRealTimeIsNotAndAFrameIsNeverZero) {
  FreshEngine();
  RunFrames(60);
  EXPECT_NEAR(E().time.time, 1.0, 1e-5);
  E().time.timeScale = 0.0f;  // paused game: waits and tweens stop, real time goes on
  RunFrames(60);
  EXPECT_NEAR(E().time.time, 1.0, 1e-5);
  EXPECT_NEAR(E().time.realtime, 2.0, 1e-5);
  EXPECT_FLOAT_EQ(E().time.deltaTime, 0.0f);
  E().time.timeScale = 1.0f;
  E().Frame(0.0f);  // a zero frame time becomes the fixed one
  EXPECT_FLOAT_EQ(E().time.unscaledDeltaTime, kFrame);
  EXPECT_EQ(E().time.frameCount, 121u);
}

TEST(Random, IntegerUpperBoundIsExcludedAndEmptyRangeGivesItsLowerBound) {
  FreshEngine();
  std::set<int> seen;
  // With four possible results, 2000 draws make it practically certain that each turns up, so the
  // set shows both bounds.
  for (int i = 0; i < 2000; ++i) seen.insert(eng::Random::Range(3, 7));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
  // A reversed range counts as empty and gives its first argument.
  EXPECT_EQ(eng::Random::Range(5, 2), 5);
}

TEST(Random, ValueStaysInTheClosedUnitRange) {
  FreshEngine();
  for (int i = 0; i < 20000; ++i) {
    float v = eng::Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    float r = eng::Random::Range(2.0f, 4.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 4.0f);
  }
}

TEST(Random, SameSeedSameRunAndScriptedValuesComeFirst) {
  // Each run starts from a fresh engine and yields 15 numbers: five sums of a float and an integer
  // draw, then a shuffled deck of ten. The generator behind the shuffle must therefore follow the
  // seed too.
  auto draw = [](uint64_t seed) {
    FreshEngine();
    E().random.Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 5; ++i) out.push_back(eng::Random::Value() + float(eng::Random::Range(0, 100)));
    std::vector<int> deck(10);
    std::iota(deck.begin(), deck.end(), 0);
    auto gen = eng::Random::NewGenerator();
    std::shuffle(deck.begin(), deck.end(), gen);
    for (int d : deck) out.push_back(float(d));
    return out;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));

  FreshEngine();
  // Floats and integers are scripted separately. Value() takes 1.0, and the float Range takes the
  // 0.5 left over and scales it: 0 + 0.5 * 2 = 1.
  E().random.ScriptValues({1.0f, 0.5f});
  E().random.ScriptInts({4});
  EXPECT_EQ(eng::Random::Value(), 1.0f);  // the closed end, on demand
  EXPECT_EQ(eng::Random::Range(0, 10), 4);
  EXPECT_EQ(eng::Random::Range(0.0f, 2.0f), 1.0f);
}
