// Tweens run after everything else in the frame and die with their target without calling back.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/EulerAngles.h"
#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using eng::Tweens;

namespace {

// Compares component by component, and each of the three must be within eps. A NaN in any of them
// makes the result false.
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

// Writes its object's position every frame, as game code that follows something does.
class Writer : public eng::Behaviour<Writer> {
 public:
  void Update() override { gameObject()->SetLocalPosition(glm::vec3(9.0f)); }
};

// Destroys its target in the frame whose number equals killFrame, so a test can place the death at
// an exact point of a tween's life. The equality test means the call is made once.
class Killer : public eng::Behaviour<Killer> {
 public:
  void Update() override {
    if (E().time.frameCount == killFrame) E().Destroy(target.get());
  }
  eng::ObjRef target;
  uint64_t killFrame = 0;
};

}  // namespace

TEST(Tween, MovesLinearlyAndCallsBackOnceAtTheEnd) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Box");
  int done = 0;
  // Half a second is 30 frames at the 1/60 s step these tests count with, so 15 frames of a linear
  // move cover half of 6, which is 3. The callback holds a reference to done, so the tween has to
  // end within this test.
  Tweens::LocalMove(g, {6, 0, 0}, 0.5f).SetEase(eng::Ease::Linear).OnComplete([&] { ++done; });
  RunFrames(15);
  EXPECT_TRUE(Near(g->localPosition, {3, 0, 0}));
  EXPECT_EQ(done, 0);
  RunFrames(15);
  EXPECT_EQ(g->localPosition, glm::vec3(6, 0, 0));  // the end value exactly
  EXPECT_EQ(done, 1);
  // Runs on past the end: a finished tween must leave the object's count and must not report
  // completion a second time.
  RunFrames(5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::Count(g), 0);
}

struct DeathCase {
  const char* name;
  uint64_t killFrame;  // destroyed in the per-frame hook of this frame; the tween ends in frame 30
  // Lets googletest print the case by name in a failure instead of dumping the struct's bytes.
  friend std::ostream& operator<<(std::ostream& os, const DeathCase& c) { return os << c.name; }
};
class TweenTargetDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(TweenTargetDeath, NeverCallsBack) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Box");
  // The killer sits on an object of its own, so it is not part of what it destroys.
  auto* killer = E().CreateObject("Killer")->AddComponent<Killer>();
  killer->target = g;
  killer->killFrame = GetParam().killFrame;
  int done = 0, values = 0;
  Tweens::Move(g, {1, 0, 0}, 0.5f).OnComplete([&] { ++done; });
  // The setter's calls count the frames in which this tween ran, which shows when it stopped as
  // well as that no completion was reported.
  Tweens::Value(g, 0.0f, 1.0f, 0.5f, [&](float) { ++values; }).OnComplete([&] { ++done; });
  RunFrames(40);
  EXPECT_EQ(done, 0);
  // The per-frame hook runs before the tweens, so the frame of the death gives no value. Killed in
  // frame 10, the setter ran in frames 1 to 9, which is 9 calls; killed in frame 1, it ran 0
  // times.
  EXPECT_EQ(values, int(GetParam().killFrame) - 1);
  EXPECT_EQ(E().tweens.size(), 0u);
}

// Frame 30 is the tight case: the tween would have completed in the very frame its target dies,
// and the death has to win.
INSTANTIATE_TEST_SUITE_P(Deaths, TweenTargetDeath,
                         ::testing::Values(DeathCase{"Midway", 10}, DeathCase{"InItsLastFrame", 30},
                                           DeathCase{"BeforeItStarts", 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Tween, KilledByItsHandleDoesNotCallBack) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Box");
  int done = 0;
  // The handle is kept past the kill and asked again 40 frames later, so it must still answer once
  // its tween is gone.
  eng::TweenRef t = Tweens::Scale(g, 2.0f, 0.5f).OnComplete([&] { ++done; });
  RunFrames(5);
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  RunFrames(40);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(done, 0);
  // Killing by object finds nothing left on the box, which shows that the kill by handle removed
  // the tween.
  EXPECT_EQ(Tweens::Kill(g), 0);
}

TEST(Tween, ItsValueWinsOverAPerFrameWriter) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Box");
  g->AddComponent<Writer>();
  // The start is read in the tween's first frame, after the writer has put the box at 9, 9, 9.
  // Half way, x is 9 + (0 - 9) * 0.5 = 4.5 and z is 9 + (6 - 9) * 0.5 = 7.5.
  Tweens::LocalMove(g, {0, 0, 6}, 0.5f).SetEase(eng::Ease::Linear);
  RunFrames(15);
  // Half way from where the writer put it in the tween's first frame, whatever the writer did since.
  EXPECT_TRUE(Near(g->localPosition, {4.5f, 4.5f, 7.5f}));
  RunFrames(15);
  EXPECT_EQ(g->localPosition, glm::vec3(0, 0, 6));
  RunFrames(1);
  EXPECT_EQ(g->localPosition, glm::vec3(9.0f));  // the writer again once the tween is over
}

struct AngleCase {
  const char* name;
  glm::vec3 to;
  float quarter, half, threeQuarters;  // the yaw read back at 1/4, 1/2, 3/4 of a linear tween from 0
  friend std::ostream& operator<<(std::ostream& os, const AngleCase& c) { return os << c.name; }
};
class RotationTween : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RotationTween, InterpolatesTheAnglesBeyondAFullTurnAndTakesTheShortWayBelow) {
  FreshEngine();
  const AngleCase& c = GetParam();
  eng::GameObject* g = E().CreateObject("Spinner");
  int done = 0;
  Tweens::LocalRotate(g, c.to, 1.0f).SetEase(eng::Ease::Linear).OnComplete([&] { ++done; });
  float seen[3];
  // Samples after 15, 30 and 45 of the tween's 60 frames, the quarters that the case's expected
  // angles belong to.
  for (float& s : seen) {
    RunFrames(15);
    s = g->localEulerAngles().y;
  }
  EXPECT_NEAR(seen[0], c.quarter, 0.05f);
  EXPECT_NEAR(seen[1], c.half, 0.05f);
  EXPECT_NEAR(seen[2], c.threeQuarters, 0.05f);
  RunFrames(15);
  EXPECT_EQ(done, 1);
  // The cosine of the difference is 1 for any whole number of turns, so 359.99 read back for a
  // target of 0 still passes. The tolerance allows about a quarter of a degree.
  EXPECT_NEAR(std::cos(glm::radians(g->localEulerAngles().y - eng::WrapAngle360(c.to.y))), 1.0f, 1e-5f);
}

// Angles read back within one turn: 540 degrees gives 135, 270 and then 405, which reads as 45. A
// target of 270 is below a full turn and goes the short way to -90, so its first quarter is -22.5,
// read as 337.5.
INSTANTIATE_TEST_SUITE_P(
    Yaw, RotationTween,
    ::testing::Values(AngleCase{"TwoTurns", {0, 720, 0}, 180, 0, 180},
                      AngleCase{"OneAndAHalfTurns", {0, 540, 0}, 135, 270, 45},
                      AngleCase{"BackwardsFullTurn", {0, -360, 0}, 270, 180, 90},
                      AngleCase{"ShortWayBackwards", {0, 270, 0}, 337.5f, 315, 292.5f},
                      AngleCase{"ShortWayForwards", {0, 90, 0}, 22.5f, 45, 67.5f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Tween, MoveIsInTheWorldLocalMoveUnderTheParent) {
  FreshEngine();
  eng::GameObject* parent = E().CreateObject("Parent");
  parent->SetLocalPosition({10, 0, 0});
  // With the parent turned 90 degrees about y, its local z axis points along world x. Five units
  // along local z from x = 10 therefore end at world x = 15, and a world yaw of 180 leaves 90 as
  // the local one.
  parent->SetLocalEulerAngles({0, 90, 0});
  eng::GameObject* a = E().CreateObject("A", parent);
  eng::GameObject* b = E().CreateObject("B", parent);
  eng::GameObject* c = E().CreateObject("C", parent);
  Tweens::Move(a, {0, 0, 5}, 0.1f);
  Tweens::LocalMove(b, {0, 0, 5}, 0.1f);
  Tweens::Rotate(c, {0, 180, 0}, 0.1f);
  RunFrames(10);
  EXPECT_TRUE(Near(a->position(), {0, 0, 5}));
  EXPECT_TRUE(Near(b->localPosition, {0, 0, 5}));
  EXPECT_TRUE(Near(b->position(), {15, 0, 0}));
  EXPECT_TRUE(Near(c->eulerAngles(), {0, 180, 0}));
  EXPECT_TRUE(Near(c->localEulerAngles(), {0, 90, 0}));
}

TEST(Tween, DelayHoldsTheStartAndItsStartValueIsTakenThen) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Box");
  // The delay takes 15 frames and the move another 15, so the position set after frame 10 is the
  // one the move has to start from.
  Tweens::LocalMove(g, {4, 0, 0}, 0.25f).SetEase(eng::Ease::Linear).SetDelay(0.25f);
  RunFrames(10);
  g->SetLocalPosition({2, 0, 0});  // moved by someone else during the delay
  RunFrames(5);
  EXPECT_EQ(g->localPosition, glm::vec3(2, 0, 0));
  RunFrames(8);
  // Eight of 15 frames from 2 to 4 give about 3.07, hence the wide tolerance. A start value of 0
  // taken before the delay would give about 2.13 and fail.
  EXPECT_TRUE(Near(g->localPosition, {3, 0, 0}, 0.15f));
  RunFrames(10);
  EXPECT_EQ(g->localPosition, glm::vec3(4, 0, 0));
}

TEST(Tween, CallbacksAndSettersMayStartTweens) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("Box");
  int calls = 0;
  int* counter = &calls;
  // A small capture lives inside the tween's own storage; the setter adds many tweens and
  // then reads its capture again.
  Tweens::Value(g, 0.0f, 1.0f, 0.1f, [counter, g](float) {
    // The 100 tweens are added while this setter is still running, and the counter is read
    // afterwards. If adding them moved or freed the running closure, that read would go through
    // dead memory.
    if (*counter == 0)
      for (int i = 0; i < 100; ++i) Tweens::Scale(g, 1.0f, 0.1f);
    ++*counter;
  });
  // The second move starts from the first one's completion callback. Both take 6 frames, so 30
  // frames leave room for the chain to finish.
  Tweens::LocalMove(g, {1, 0, 0}, 0.1f).OnComplete([g] { Tweens::LocalMove(g, {2, 0, 0}, 0.1f); });
  RunFrames(30);
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(g->localPosition, glm::vec3(2, 0, 0));
  EXPECT_EQ(Tweens::Count(g), 0);
}

struct EaseCase {
  eng::Ease ease;
  const char* name;
  float at25, at50;
  friend std::ostream& operator<<(std::ostream& os, const EaseCase& c) { return os << c.name; }
};
class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, Values) {
  const EaseCase& c = GetParam();
  // Both ends must map to themselves, otherwise a tween would jump at its start or miss its end
  // value.
  EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 0.0f), 0.0f);
  EXPECT_NEAR(eng::Evaluate(c.ease, 0.25f), c.at25, 1e-5f);
  EXPECT_NEAR(eng::Evaluate(c.ease, 0.5f), c.at50, 1e-5f);
  EXPECT_FLOAT_EQ(eng::Evaluate(c.ease, 1.0f), 1.0f);
}

// The expected values follow from the curves: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
// InSine there is 1 - cos(22.5 degrees), about 0.0761.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTable,
                         ::testing::Values(EaseCase{eng::Ease::Linear, "Linear", 0.25f, 0.5f},
                                           EaseCase{eng::Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
                                           EaseCase{eng::Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
                                           EaseCase{eng::Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
                                           EaseCase{eng::Ease::OutBounce, "OutBounce", 0.4726563f, 0.765625f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Tween, DefaultEaseIsOutQuad) {
  FreshEngine();
  EXPECT_EQ(eng::kDefaultEase, eng::Ease::OutQuad);
  eng::GameObject* g = E().CreateObject("Box");
  // No ease is set, so the default applies: half way it gives 1 - 0.5 * 0.5 = 0.75, where a linear
  // move would give 0.5.
  Tweens::LocalMove(g, {1, 0, 0}, 1.0f);
  RunFrames(30);
  EXPECT_NEAR(g->localPosition.x, 0.75f, 1e-4f);
}
