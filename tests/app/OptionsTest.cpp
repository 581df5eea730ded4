// The command line: every flag, its values, and the lines that are refused.
#include <gtest/gtest.h>

#include <ostream>

#include "content/AppOptions.h"
#include "engine/core/Engine.h"

using content::ParseAppOptions;
using Args = std::vector<std::string>;

// Accepted lines, one parse per block. Each parse replaces the whole result, so a field left unset
// in a later block shows its default and not the value from the block before.
TEST(AppOptions, GoodLines) {
  auto p = ParseAppOptions({"--headless", "--seconds", "2.5", "--save-dir", "/tmp/x y", "--seed", "18446744073709551615",
                            "--scene", "TestRoom"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_TRUE(p.options.headless);
  EXPECT_DOUBLE_EQ(p.options.seconds, 2.5);
  EXPECT_EQ(p.options.saveDir, "/tmp/x y");
  // This is 2^64 - 1, the largest seed that fits 64 bits. The table of refused lines holds the
  // next number up, so the two together pin the limit.
  EXPECT_EQ(p.options.seed, 18446744073709551615ull);
  EXPECT_EQ(p.options.scene, "TestRoom");

  p = ParseAppOptions({});
  ASSERT_TRUE(p.ok());
  EXPECT_FALSE(p.options.headless);
  // An absent seed has to stay distinct from a given seed of 0, which the last block checks.
  EXPECT_FALSE(p.options.seed.has_value());
  EXPECT_TRUE(p.options.scene.empty());

  p = ParseAppOptions({"--seconds", "0", "--headless"});  // any order; zero seconds is no frame
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.seconds, 0.0);

  p = ParseAppOptions({"--screenshot", "out.png", "--frames", "5"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.screenshotPath, "out.png");
  EXPECT_EQ(p.options.frames, 5);

  p = ParseAppOptions({"--script", "run.txt", "--seed", "0"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.script, "run.txt");
  EXPECT_EQ(p.options.seed, 0u);
}

struct BadLine {
  Args args;
  const char* says;
  // GoogleTest prints the parameter with this operator, so a failing row shows its command line
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const BadLine& b) {
    for (const auto& a : b.args) os << a << ' ';
    return os;
  }
};
class AppOptionsRefused : public ::testing::TestWithParam<BadLine> {};

TEST_P(AppOptionsRefused, WithAClearMessage) {
  auto p = ParseAppOptions(GetParam().args);
  ASSERT_FALSE(p.ok());
  // Only a part of the message is compared, so a row names just the words that tell its refusal
  // from the others.
  EXPECT_NE(p.error.find(GetParam().says), std::string::npos) << p.error;
}

// Several rows differ only in which rule refuses them. After "--seconds", the word "--headless"
// counts as a missing value, while "-1" is taken as the value and refused as a number. An empty
// string is a bad number for "--seconds" but a missing value for "--save-dir". "1e3" is refused
// although it is a finite number, so exponents are not accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, AppOptionsRefused,
    ::testing::Values(BadLine{{"--bogus"}, "unknown flag --bogus"}, BadLine{{"-h"}, "unknown flag -h"},
                      BadLine{{"headless"}, "unknown flag headless"},
                      BadLine{{"--headless", "--seconds", "abc"}, "--seconds needs a number"},
                      BadLine{{"--headless", "--seconds", "-1"}, "not \"-1\""},
                      BadLine{{"--headless", "--seconds", "1e3"}, "not \"1e3\""},
                      BadLine{{"--headless", "--seconds", "inf"}, "not \"inf\""},
                      BadLine{{"--headless", "--seconds", "nan"}, "not \"nan\""},
                      BadLine{{"--headless", "--seconds", "2s"}, "not \"2s\""},
                      BadLine{{"--headless", "--seconds", ""}, "not \"\""},
                      BadLine{{"--headless", "--seconds", "1e10"}, "--seconds needs a number"},
                      BadLine{{"--headless", "--seconds"}, "--seconds needs a value"},
                      BadLine{{"--seconds", "--headless"}, "--seconds needs a value"},
                      BadLine{{"--headless"}, "--headless and --seconds N go together"},
                      BadLine{{"--seconds", "3"}, "--headless and --seconds N go together"},
                      BadLine{{"--seed", "-4"}, "--seed needs a whole number"},
                      BadLine{{"--seed", "1.5"}, "not \"1.5\""},
                      BadLine{{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
                      BadLine{{"--seed"}, "--seed needs a value"},
                      BadLine{{"--save-dir"}, "--save-dir needs a value"},
                      BadLine{{"--save-dir", ""}, "--save-dir needs a value"},
                      BadLine{{"--scene", "--headless"}, "--scene needs a value"},
                      BadLine{{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
                      BadLine{{"--frames", "0", "--screenshot", "a.png"}, "--frames needs a whole number"},
                      BadLine{{"--screenshot", "a.png"}, "go together"},
                      BadLine{{"--headless", "--seconds", "1", "--script", "s.txt"}, "choose one"},
                      BadLine{{"--script", "s.txt", "--scene", "TestRoom"}, "drop --scene"}));

TEST(AppOptions, DefaultSceneIsStartWhenRegisteredElseTheFirstRegistered) {
  // The registry is process-wide; names here are this test's own.
  const bool hadStart = eng::Engine::HasScene("Start");
  // Scenes stay registered for the life of the process. If "Start" is already there, the fallback
  // to the first scene can no longer be observed, and only the last check runs.
  if (!hadStart) {
    eng::Engine::RegisterScene("OptionsFirst", [] {});
    eng::Engine::RegisterScene("OptionsSecond", [] {});
    // Compared with the front of the list and not with "OptionsFirst", since other code in this
    // process may have registered a scene earlier.
    EXPECT_EQ(content::DefaultSceneName(), eng::Engine::SceneNames().front());
    // Registered after the others, yet it must become the default: the name decides, not the
    // order.
    eng::Engine::RegisterScene("Start", [] {});
  }
  EXPECT_EQ(content::DefaultSceneName(), "Start");
}

// The count is the time at 60 frames a second, rounded up so that the run is never shorter than
// asked. 2.51 s is 150.6 frames and gives 151; 0.01 s is 0.6 and gives 1. A time that is a whole
// number of frames must not gain one: 1/60 s gives 1, not 2.
TEST(AppOptions, HeadlessFrameCountReachesTheTime) {
  struct Case {
    double seconds;
    uint64_t frames;
  };
  for (Case c : {Case{0, 0}, Case{1, 60}, Case{0.5, 30}, Case{0.01, 1}, Case{1.0 / 60.0, 1}, Case{2.51, 151},
                 Case{3600, 216000}})
    EXPECT_EQ(content::HeadlessFrameCount(c.seconds), c.frames) << c.seconds;
}
