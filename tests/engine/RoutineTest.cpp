// Routines: C++20 coroutines owned by a component, resumed in step 5 of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

// Counts destructor calls, to see when a routine's frame really goes.
struct FrameSentinel {
  int* dropped;
  ~FrameSentinel() { ++*dropped; }
};

[[gnu::noinline]] uintptr_t StackHere() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

class Runner : public eng::Behaviour<Runner> {
 public:
  eng::Routine Steps() {
    Note("step 1");
    co_await eng::NextFrame{};
    Note("step 2");
    co_await eng::WaitSeconds{0.2f};
    Note("step 3");
  }

  eng::Routine WaitThenMark(float seconds) {
    co_await eng::WaitSeconds{seconds};
    resumedIn = E().time.frameCount;
  }

  eng::Routine Guarded(int* dropped) {
    FrameSentinel s{dropped};
    for (;;) {
      co_await eng::NextFrame{};
      ++ticks;
    }
  }

  // Ends by starting a copy of itself, like the game's endless loops.
  eng::Routine Loop(int left, bool wait) {
    lowest = std::min(lowest, StackHere());
    highest = std::max(highest, StackHere());
    if (wait)
      co_await eng::NextFrame{};
    else
      co_await eng::WaitUntil{[] { return true; }};  // already true: no wait at all
    ++loops;
    if (left > 1) StartRoutine(Loop(left - 1, wait));
  }

  eng::Routine HideSelf() {
    Note("before hide");
    gameObject()->SetActive(false);
    Note("after hide");  // runs on to the next wait, like any code of the frame
    co_await eng::NextFrame{};
    Note("never");
  }

  // Ends its own routine, then meets a wait that is already satisfied: it must stop there too.
  eng::Routine EndSelfThenPassedWait(int how) {
    if (how == 0) gameObject()->SetActive(false);
    if (how == 1) E().Destroy(gameObject());
    if (how == 2) StopAllRoutines();
    co_await eng::WaitUntil{[] { return true; }};
    Note("never");
  }

  eng::Routine DestroySelf() {
    E().Destroy(gameObject());
    co_await eng::NextFrame{};
    Note("never");
  }

  eng::Routine Order(std::string label) {
    for (int i = 0; i < 2; ++i) {
      co_await eng::NextFrame{};
      Note(label);
    }
  }

  eng::Routine UntilFlag() {
    co_await eng::WaitUntil{[this] { return flag; }};
    Note("flag seen in " + std::to_string(E().time.frameCount));
    co_await eng::WaitWhile([this] { return flag; });
    Note("flag cleared in " + std::to_string(E().time.frameCount));
  }

  // A condition with a side effect that ends its own routine; it reads its capture afterwards.
  eng::Routine HideInCondition() {
    co_await eng::WaitUntil{[this, label = "condition ran"] {
      gameObject()->SetActive(false);
      Note(label);
      return true;
    }};
  }

  eng::Routine RealWait() {
    co_await eng::WaitRealSeconds{0.5f};
    resumedIn = E().time.frameCount;
  }

  uint64_t resumedIn = 0;
  int ticks = 0;
  int loops = 0;
  bool flag = false;
  uintptr_t lowest = UINTPTR_MAX;
  uintptr_t highest = 0;
};

Runner* MakeRunner() { return E().CreateObject("Runner")->AddComponent<Runner>(); }

}  // namespace

TEST(Routine, StartRunsToTheFirstWaitThenResumesInLaterFrames) {
  FreshEngine();
  Runner* r = MakeRunner();
  r->StartRoutine(r->Steps());
  EXPECT_EQ(TakeJournal(), (Lines{"step 1"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"step 2"}));
  RunFrames(11);
  EXPECT_EQ(TakeJournal(), Lines{});
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"step 3"}));
  EXPECT_EQ(E().RoutineCount(), 0u);
}

struct WaitCase {
  float seconds;
  uint64_t startFrame;  // frames run before the routine starts
  uint64_t resumeFrame;
  friend std::ostream& operator<<(std::ostream& os, const WaitCase& c) {
    return os << c.seconds << " s from frame " << c.startFrame;
  }
};
class RoutineWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWait, ResumesInTheFirstFrameThatReachesTheDeadline) {
  FreshEngine();
  Runner* r = MakeRunner();
  RunFrames(int(GetParam().startFrame));
  r->StartRoutine(r->WaitThenMark(GetParam().seconds));
  for (int i = 0; i < 200 && r->resumedIn == 0; ++i) RunFrames(1);
  EXPECT_EQ(r->resumedIn, GetParam().resumeFrame);
}

INSTANTIATE_TEST_SUITE_P(At60Hz, RoutineWait,
                         ::testing::Values(WaitCase{0.2f, 0, 12}, WaitCase{0.2f, 5, 17}, WaitCase{0.0f, 0, 1},
                                           WaitCase{0.0f, 7, 8}, WaitCase{1.0f / 60.0f, 0, 1},
                                           WaitCase{0.5f, 0, 30}, WaitCase{1.0f, 3, 63}, WaitCase{0.1f, 100, 106}));

TEST(Routine, GameTimeScaleStretchesWaitsButNotRealTimeWaits) {
  FreshEngine();
  E().time.timeScale = 0.5f;
  Runner* game = MakeRunner();
  Runner* real = MakeRunner();
  game->StartRoutine(game->WaitThenMark(0.2f));
  real->StartRoutine(real->RealWait());
  RunFrames(40);
  EXPECT_EQ(game->resumedIn, 24u);
  EXPECT_EQ(real->resumedIn, 30u);
}

TEST(Routine, NeverResumesInTheFrameItSuspendedInAndKeepsStartOrder) {
  FreshEngine();
  struct Starter : eng::Behaviour<Starter> {
    void Update() override {
      if (E().time.frameCount == 1) StartRoutine(static_cast<Runner*>(runner)->Order("b"));
    }
    eng::Component* runner = nullptr;
  };
  Runner* r = MakeRunner();
  r->gameObject()->AddComponent<Starter>()->runner = r;
  r->StartRoutine(r->Order("a"));
  RunFrames(1);  // "a" resumes in step 5; "b" started in step 4 waits for the next frame
  EXPECT_EQ(TakeJournal(), (Lines{"a"}));
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), (Lines{"a", "b", "b"}));
}

TEST(Routine, ConditionWaitsTestBeforeYieldingAndThenEveryFrame) {
  FreshEngine();
  Runner* r = MakeRunner();
  r->flag = true;
  r->StartRoutine(r->UntilFlag());
  EXPECT_EQ(TakeJournal(), (Lines{"flag seen in 0"}));  // no wait when already true
  RunFrames(3);
  r->flag = false;
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"flag cleared in 4"}));
}

struct LoopCase {
  const char* name;
  bool wait;  // each copy waits a frame, or finds its condition already true
  friend std::ostream& operator<<(std::ostream& os, const LoopCase& c) { return os << c.name; }
};
class RoutineRestart : public ::testing::TestWithParam<LoopCase> {};

TEST_P(RoutineRestart, HundredThousandCopiesOfItselfDoNotGrowTheStack) {
  FreshEngine();
  Runner* r = MakeRunner();
  constexpr int kLoops = 100000;
  r->StartRoutine(r->Loop(kLoops, GetParam().wait));
  for (int i = 0; i < kLoops + 1 && r->loops < kLoops; ++i) RunFrames(1);
  EXPECT_EQ(r->loops, kLoops);
  EXPECT_LT(r->highest - r->lowest, 64u * 1024u);
  EXPECT_EQ(E().RoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Loops, RoutineRestart,
                         ::testing::Values(LoopCase{"WaitingAFrame", true}, LoopCase{"NeverWaiting", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Routine, DiesWithItsObjectAndWhenHiddenButNotWhenTheComponentIsOff) {
  FreshEngine();
  int dropped = 0;
  Runner* off = MakeRunner();
  Runner* hidden = MakeRunner();
  Runner* destroyed = MakeRunner();
  for (Runner* r : {off, hidden, destroyed}) r->StartRoutine(r->Guarded(&dropped));
  RunFrames(1);

  off->SetEnabled(false);
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(dropped, 1);  // the hidden one's frame goes at once
  E().Destroy(destroyed->gameObject());
  EXPECT_EQ(dropped, 1);  // the destroyed one's at the teardown...
  RunFrames(1);
  EXPECT_EQ(dropped, 2);
  EXPECT_EQ(off->ticks, 2);  // ...and it did not tick in between
  EXPECT_EQ(hidden->ticks, 1);

  hidden->gameObject()->SetActive(true);  // showing does not bring it back
  RunFrames(3);
  EXPECT_EQ(hidden->ticks, 1);
  EXPECT_EQ(off->ticks, 5);
  EXPECT_EQ(E().RoutineCount(), 1u);
}

TEST(Routine, ThatHidesItsOwnObjectRunsOnToItsWaitAndNoFurther) {
  FreshEngine();
  Runner* r = MakeRunner();
  RunFrames(1);
  r->StartRoutine(r->HideSelf());
  EXPECT_EQ(TakeJournal(), (Lines{"before hide", "after hide"}));
  EXPECT_EQ(E().RoutineCount(), 0u);
  r->gameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST(Routine, ThatEndsItselfStopsAtASatisfiedConditionWait) {
  for (int how : {0, 1, 2}) {  // hide, destroy, stop all
    SCOPED_TRACE(how);
    FreshEngine();
    Runner* r = MakeRunner();
    RunFrames(1);
    r->StartRoutine(r->EndSelfThenPassedWait(how));
    EXPECT_EQ(TakeJournal(), Lines{});
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), Lines{});
    EXPECT_EQ(E().RoutineCount(), 0u);
  }
}

// A routine's frame may hold a local whose destructor starts routines elsewhere (a finally step):
// ending the routine must not keep a reference into the task list across that destructor.
struct StartsOnDrop {
  Runner* other;
  ~StartsOnDrop() {
    for (int i = 0; i < 64; ++i) other->StartRoutine(other->Order("other"));
  }
};

eng::Routine HoldsDropper(Runner* other) {
  StartsOnDrop drop{other};
  for (;;) co_await eng::NextFrame{};
}

TEST(Routine, FrameWhoseLocalsStartRoutinesWhenDestroyed) {
  for (int how : {0, 1, 2}) {  // hide, stop all, destroy
    SCOPED_TRACE(how);
    FreshEngine();
    Runner* owner = MakeRunner();
    Runner* other = MakeRunner();
    owner->StartRoutine(HoldsDropper(other));
    if (how == 0) owner->gameObject()->SetActive(false);
    if (how == 1) owner->StopAllRoutines();
    if (how == 2) E().Destroy(owner->gameObject());
    RunFrames(1);
    EXPECT_EQ(E().RoutineCount(), 64u);
  }
}

TEST(Routine, ThatDestroysItsOwnObjectNeverResumes) {
  FreshEngine();
  Runner* r = MakeRunner();
  r->StartRoutine(r->DestroySelf());
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_EQ(E().RoutineCount(), 0u);
}

TEST(Routine, StopByIdAndStopAll) {
  FreshEngine();
  int dropped = 0;
  Runner* r = MakeRunner();
  eng::RoutineId a = r->StartRoutine(r->Guarded(&dropped));
  r->StartRoutine(r->Guarded(&dropped));
  r->StopRoutine(a);
  EXPECT_EQ(dropped, 1);
  RunFrames(1);
  EXPECT_EQ(r->ticks, 1);
  r->StopAllRoutines();
  EXPECT_EQ(dropped, 2);
  EXPECT_EQ(E().RoutineCount(), 0u);
}

TEST(Routine, StartOnAnInactiveObjectIsRefusedWithAnError) {
  FreshEngine();
  int dropped = 0;
  Runner* r = MakeRunner();
  r->gameObject()->SetActive(false);
  EXPECT_EQ(r->StartRoutine(r->Guarded(&dropped)), 0u);
  EXPECT_TRUE(E().log.Contains("cannot start", eng::LogLevel::Error));
  EXPECT_EQ(E().RoutineCount(), 0u);
}

TEST(Routine, ASwitchedOffComponentMayStartOne) {
  FreshEngine();
  Runner* r = MakeRunner();
  r->SetEnabled(false);
  r->StartRoutine(r->Steps());
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"step 1", "step 2"}));
}

TEST(Routine, AConditionThatHidesItsOwnObjectEndsItsRoutineSafely) {
  FreshEngine();
  Runner* r = MakeRunner();
  r->flag = true;
  r->StartRoutine(r->UntilFlag());  // passes its first wait at once, now waits while the flag is set
  TakeJournal();
  r->StartRoutine(r->HideInCondition());  // tested before yielding: hides, and the start is refused later
  EXPECT_EQ(TakeJournal(), (Lines{"condition ran"}));
  r->gameObject()->SetActive(true);
  struct Late : eng::Behaviour<Late> {
    eng::Routine Go(Runner* runner) {
      co_await eng::NextFrame{};
      co_await eng::WaitUntil{[runner, label = "late condition ran"] {
        runner->gameObject()->SetActive(false);  // kills this routine too: same object
        Note(label);
        return false;
      }};
      Note("never");
    }
  };
  auto* late = r->gameObject()->AddComponent<Late>();
  late->StartRoutine(late->Go(r));
  RunFrames(3);
  EXPECT_EQ(TakeJournal(), (Lines{"late condition ran"}));
  EXPECT_EQ(E().RoutineCount(), 0u);
}

// Conditions with several captures outgrow std::function's inline storage; the engine must build
// that storage itself, not as a temporary of the co_await expression.
TEST(Routine, ConditionsWithSeveralCapturesWaitAndResume) {
  FreshEngine();
  struct Multi : eng::Behaviour<Multi> {
    eng::Routine Go(eng::ObjRef other, int* counter) {
      int limit = 3;
      co_await eng::WaitUntil{[this, other, counter, limit] { return other && *counter >= limit && enabled(); }};
      Note("until passed");
      co_await eng::WaitWhile([this, other, counter, limit] { return other && *counter < 2 * limit && enabled(); });
      Note("while passed");
    }
  };
  int counter = 0;
  eng::GameObject* other = E().CreateObject("Other");
  auto* m = E().CreateObject("M")->AddComponent<Multi>();
  m->StartRoutine(m->Go(other, &counter));
  for (int i = 0; i < 10; ++i) {
    ++counter;
    RunFrames(1);
  }
  EXPECT_EQ(TakeJournal(), (Lines{"until passed", "while passed"}));
  EXPECT_EQ(E().RoutineCount(), 0u);
}
