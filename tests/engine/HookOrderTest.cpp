// The hooks, in the order the engine calls them, across one object's whole life and a scene load.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

TEST(HookOrder, OneObjectFromCreationToTeardown) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  g->AddComponent<Recorder>("a");
  EXPECT_EQ(TakeJournal(), (Lines{"a:Awake", "a:OnEnable"}));  // synchronous, before returning

  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a:Start", "a:Update"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a:Update"}));

  g->SetActive(false);
  EXPECT_EQ(TakeJournal(), (Lines{"a:OnDisable"}));
  g->SetActive(false);  // no real change, no hook
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), Lines{});

  g->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"a:OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a:Update"}));  // the first-frame hook ran once only

  E().Destroy(g);
  EXPECT_EQ(TakeJournal(), Lines{});  // teardown waits for the end of the frame
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a:OnDisable", "a:OnDestroy"}));  // and no per-frame hook
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST(HookOrder, HideAndShowReachChildrenOnlyOnARealChange) {
  FreshEngine();
  eng::GameObject* root = E().CreateObject("Root");
  root->AddComponent<Recorder>("root");
  eng::GameObject* child = E().CreateObject("Child", root);
  child->AddComponent<Recorder>("child");
  eng::GameObject* off = E().CreateObject("Off", child);
  // Switched off before the component is added, so that its creation hooks have to wait for the
  // first activation.
  off->SetActive(false);
  off->AddComponent<Recorder>("off");  // on an inactive object: no hook yet
  EXPECT_EQ(TakeJournal(), (Lines{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
  RunFrames(1);
  TakeJournal();

  // The hooks go parent first and down the tree; off gets none because it was never active.
  root->SetActive(false);
  EXPECT_EQ(TakeJournal(), (Lines{"root:OnDisable", "child:OnDisable"}));
  child->SetActive(false);  // already inactive in the hierarchy
  EXPECT_EQ(TakeJournal(), Lines{});
  root->SetActive(true);  // the child stays hidden by its own flag
  EXPECT_EQ(TakeJournal(), (Lines{"root:OnEnable"}));
  child->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"child:OnEnable"}));

  off->SetActive(true);  // first activation: creation hooks now, first frame next frame
  EXPECT_EQ(TakeJournal(), (Lines{"off:Awake", "off:OnEnable"}));
  RunFrames(1);
  // Start runs before the frame's Update hooks, even for the component that comes last among them.
  EXPECT_EQ(TakeJournal(), (Lines{"off:Start", "root:Update", "child:Update", "off:Update"}));
}

TEST(HookOrder, ComponentSwitchStopsItsFrameHookOnly) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  auto* a = g->AddComponent<Recorder>("a");
  g->AddComponent<Recorder>("b");
  RunFrames(1);
  TakeJournal();
  // The object itself stays active, so b keeps its Update; a has had its first frame already and
  // gets no second Start when it is switched on again.
  a->SetEnabled(false);
  EXPECT_EQ(TakeJournal(), (Lines{"a:OnDisable"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"b:Update"}));
  a->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a:OnEnable", "a:Update", "b:Update"}));
}

TEST(HookOrder, DisabledComponentGetsItsFirstFrameWhenSwitchedOn) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  g->AddComponent<Recorder>("a")->SetEnabled(false);  // creation hook already ran
  EXPECT_EQ(TakeJournal(), (Lines{"a:Awake", "a:OnEnable", "a:OnDisable"}));
  // Two frames pass with no Start, because a first frame needs a component that is switched on; it
  // is held back and not lost.
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), Lines{});
  g->GetComponent<Recorder>()->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a:OnEnable", "a:Start", "a:Update"}));
}

TEST(HookOrder, SceneLoadTearsDownThenBuildsThenRunsTheFirstFrame) {
  FreshEngine();
  eng::Engine::RegisterScene("HookOld", [] {
    eng::GameObject* p = E().CreateObject("Parent");
    p->AddComponent<Recorder>("p");
    E().CreateObject("Child", p)->AddComponent<Recorder>("c");
    Note("built old");  // creation hooks wait until the builder returns
  });
  eng::Engine::RegisterScene("HookNew", [] {
    E().CreateObject("N")->AddComponent<Recorder>("n");
    Note("built new");
  });
  // Loads at once, unlike LoadScene below, which waits for the end of the running frame.
  E().LoadSceneNow("HookOld");
  EXPECT_EQ(TakeJournal(), (Lines{"built old", "p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"p:Start", "c:Start", "p:Update", "c:Update"}));

  E().LoadScene("HookNew");
  RunFrames(1);
  // Both OnDisable hooks come before the first OnDestroy, so when p is destroyed its child is
  // already disabled. n:Start is missing because the new scene is built after this frame's
  // first-frame step.
  EXPECT_EQ(TakeJournal(), (Lines{"p:Update", "c:Update",                                    // the frame runs out
                                  "p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy",  // old scene
                                  "built new", "n:Awake", "n:OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"n:Start", "n:Update"}));
}

// ---------------------------------------------------------------- first frames of copies

namespace {

enum class Where { Input, Start, Update, Routine, DelayedCall, TweenCallback };

class InputModule : public eng::Module {
 public:
  void Input() override {
    // exchange empties fn before the call, so a function runs in one frame only and may itself set
    // fn again without that being wiped afterwards.
    if (fn) std::exchange(fn, {})();
  }
  std::function<void()> fn;
};

// Makes one copy from the frame step named by where.
class Maker : public eng::Behaviour<Maker> {
 public:
  // Arranges for make to run in the chosen step. Start itself can do so at once; the input step of
  // this frame is already over, so that case leaves the function in InputModule for the next
  // frame, and the routine and the zero-delay call also come a frame later. Update needs nothing
  // here, since the hook below checks where itself.
  void Start() override {
    switch (where) {
      case Where::Input: E().Get<InputModule>().fn = make; break;
      case Where::Start: make(); break;
      case Where::Update: break;
      case Where::Routine: StartRoutine(MakeLater()); break;
      case Where::DelayedCall: Invoke("Make", 0.0f); break;
      case Where::TweenCallback: eng::Tweens::Move(gameObject(), glm::vec3(1.0f), 0.0f).OnComplete(make); break;
    }
  }
  void Update() override {
    // made keeps this from making another copy in each later frame, which would add journal lines
    // to the frame under test.
    if (where == Where::Update && !made) make();
    made = true;
  }
  void Make() { make(); }
  const eng::MethodTable* Methods() const override {
    // Invoke finds its target by name in this table, so Make must be listed for the delayed call
    // to reach it.
    static const eng::MethodTable t{ENG_METHOD(Maker, Make)};
    return &t;
  }
  eng::Routine MakeLater() {
    co_await eng::NextFrame{};
    make();
  }
  Where where = Where::Update;
  std::function<void()> make;
  bool made = false;
};

struct CopyCase {
  const char* name;
  Where where;
  // Lets the test framework print a failing case by name instead of as raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const CopyCase& c) { return os << c.name; }
};

}  // namespace

class CopyFirstFrame : public ::testing::TestWithParam<CopyCase> {};

// A copy made during frame N runs its creation hooks at once and its first frame in N + 1,
// before its first per-frame hook, wherever in frame N it was made.
TEST_P(CopyFirstFrame, ComesInTheNextFrame) {
  FreshEngine();
  eng::GameObject* tmpl = E().CreateTemplate("Copy");
  tmpl->AddComponent<Recorder>("copy");
  EXPECT_EQ(TakeJournal(), Lines{});  // templates get no hooks

  // Zero means not made yet; the first frame has number 1, so the two cannot be confused.
  uint64_t madeIn = 0;
  auto* maker = E().CreateObject("Host")->AddComponent<Maker>();
  maker->where = GetParam().where;
  maker->make = [tmpl, &madeIn] {
    madeIn = E().time.frameCount;
    Note("make");
    E().Instantiate(tmpl);
    // Taking the journal here removes the creation lines, so anything left after the frame is a
    // hook that came too early.
    EXPECT_EQ(TakeJournal(), (Lines{"make", "copy:Awake", "copy:OnEnable"}));  // before returning
  };
  // Stops right after the frame that made the copy: frame 1 for Start and Update, frame 2 for
  // Input, Routine and DelayedCall. The limit of 4 ends the loop if no copy is made.
  for (int i = 0; i < 4 && madeIn == 0; ++i) RunFrames(1);
  ASSERT_NE(madeIn, 0u);
  EXPECT_EQ(TakeJournal(), Lines{}) << "the copy got a hook in the frame that made it";
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"copy:Start", "copy:Update"}));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CopyFirstFrame,
                         ::testing::Values(CopyCase{"Input", Where::Input}, CopyCase{"Start", Where::Start},
                                           CopyCase{"Update", Where::Update}, CopyCase{"Routine", Where::Routine},
                                           CopyCase{"DelayedCall", Where::DelayedCall},
                                           CopyCase{"TweenCallback", Where::TweenCallback}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(HookOrder, FirstFramesRunByPriorityThenCreationOrder) {
  FreshEngine();
  eng::GameObject* g = E().CreateObject("A");
  g->AddComponent<Recorder>("first0", 0);
  g->AddComponent<Recorder>("loader", -100);
  E().CreateObject("B")->AddComponent<Recorder>("late", 5);
  E().CreateObject("C")->AddComponent<Recorder>("second0", 0);
  E().CreateObject("D")->AddComponent<Recorder>("early", -1);
  TakeJournal();
  RunFrames(1);
  Lines starts;
  // The same frame also writes Update lines, so the Start lines are picked out before comparing.
  for (const auto& l : TakeJournal())
    if (l.ends_with(":Start")) starts.push_back(l);
  // Lower numbers first: -100, -1, 0, 0, 5. The two zeros tie and keep the order in which they
  // were added.
  EXPECT_EQ(starts, (Lines{"loader:Start", "early:Start", "first0:Start", "second0:Start", "late:Start"}));
}

TEST(HookOrder, PerFrameHooksRunInCreationOrder) {
  FreshEngine();
  eng::GameObject* a = E().CreateObject("A");
  a->AddComponent<Recorder>("a1", 10);  // priority orders first frames only
  E().CreateObject("B")->AddComponent<Recorder>("b", -10);
  a->AddComponent<Recorder>("a2");  // added later to an older object: runs later
  // Uses up the Start hooks, so the frame compared below holds Update lines only.
  RunFrames(1);
  TakeJournal();
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Lines{"a1:Update", "b:Update", "a2:Update"}));
}
