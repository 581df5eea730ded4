// The frame in its decided order, every step in one frame.
#include <gtest/gtest.h>

#include "tests/engine/Journal.h"

using namespace enginetest;
using eng::E;
using Lines = std::vector<std::string>;

namespace {

class StepModule : public eng::Module {
 public:
  void Input() override { Note("1 input"); }
  void FixedStep(float) override {
    // Counted even while record is off, so the rate test can read steps without filling the
    // journal.
    ++steps;
    if (record) Note("2 fixed step");
  }
  void LateFrame() override { Note("7b late"); }
  bool record = true;
  int steps = 0;
};

class Stepper : public eng::Behaviour<Stepper> {
 public:
  void Start() override {
    Note("3 first frame");
    StartRoutine(Resume());
    // A delay of zero runs in the next frame, the same one in which the routine resumes, so one
    // frame shows both steps.
    Invoke("Called", 0.0f);
    // Its first callback also comes a frame after Start; that callback queues the teardown and the
    // scene load, which then run at the end of the same frame.
    eng::Tweens::Value(gameObject(), 0.0f, 1.0f, 1.0f, [this](float) {
      Note("7 tween");
      E().Destroy(gameObject());  // the last step that runs game code: end the scene here
      E().LoadScene("FrameNext");
    });
  }
  void Update() override { Note("4 frame"); }
  void Called() { Note("6 delayed call"); }
  void OnDestroy() override { Note("8 teardown"); }
  const eng::MethodTable* Methods() const override {
    static const eng::MethodTable t{ENG_METHOD(Stepper, Called)};
    return &t;
  }
  eng::Routine Resume() {
    co_await eng::NextFrame{};
    Note("5 routine");
  }
};

}  // namespace

TEST(Frame, RunsEveryStepInTheDecidedOrder) {
  FreshEngine();
  eng::Engine::RegisterScene("FrameFirst", [] { E().CreateObject("S")->AddComponent<Stepper>(); });
  eng::Engine::RegisterScene("FrameNext", [] {
    Note("8 new scene");
    E().CreateObject("N")->AddComponent<Recorder>("new");
  });
  E().LoadSceneNow("FrameFirst");
  auto& m = E().Get<StepModule>();
  m.record = false;
  // Runs Start and carries 1/60 s, about 0.0167, towards the next fixed step; adding 0.02 below
  // gives 0.0367, enough for one step of 0.02 but not two.
  RunFrames(1);
  m.record = true;
  TakeJournal();
  E().Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(TakeJournal(), (Lines{"1 input", "2 fixed step", "4 frame", "5 routine", "6 delayed call", "7 tween",
                                  "7b late", "8 teardown", "8 new scene", "new:Awake", "new:OnEnable"}));
}

TEST(Frame, FixedStepsRunAtFiftyHertzWhateverTheFrameTime) {
  FreshEngine();
  auto& m = E().Get<StepModule>();
  m.record = false;
  RunFrames(60);  // one second at 60 Hz
  EXPECT_EQ(m.steps, 50);
  for (int i = 0; i < 40; ++i) E().Frame(1.0f / 40.0f);  // one more second at 40 Hz
  EXPECT_EQ(m.steps, 100);
  E().time.timeScale = 0.5f;
  RunFrames(60);  // game time drives the steps
  // Sixty frames at half speed are 0.5 s of game time, so 25 steps on top of 100.
  EXPECT_EQ(m.steps, 125);
}
