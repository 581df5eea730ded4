/*
 * Tests the head motion hub, which holds the current movement state and stance and passes reports
 * on to listeners, and the camera effect that turns them into bob and poses. The hub tests record
 * what listeners receive; the effect tests report a state, move a body frame by frame and measure
 * its camera child. Reports and real movement are separate inputs, and the bob needs both. Each
 * test gets a fresh engine, so state, listeners and time scale do not carry over.
 */
#include "engine/headmotion/HeadMotion.h"

#include <vector>

#include <gtest/gtest.h>

#include "FreshEngineTest.h"
#include "engine/core/Engine.h"
#include "engine/headmotion/HeadMotionEffect.h"

namespace {

using eng::HeadMotion;
using eng::MovementState;
using eng::Stance;

constexpr float kDt = 1.0f / 60.0f;

class HeadMotionTest : public FreshEngineTest {};

// Keeps everything the hub sends, in order. It subscribes with itself as the owner, which lets the
// hub drop the listeners once the object is gone.
struct Recorder : eng::Behaviour<Recorder> {
  std::vector<MovementState> moves;
  std::vector<Stance> stances;
  void Awake() override {
    HeadMotion::Hub().movementChanged.Add(this, [this](MovementState s) { moves.push_back(s); });
    HeadMotion::Hub().stanceReported.Add(this, [this](Stance s) { stances.push_back(s); });
  }
};

TEST_F(HeadMotionTest, MovementReportsAreDeduplicatedStanceReportsAllPassOn) {
  auto* rec = eng::E().CreateObject("listener")->AddComponent<Recorder>();
  EXPECT_EQ(HeadMotion::CurrentMovementState(), MovementState::Idling);
  EXPECT_EQ(HeadMotion::CurrentStance(), Stance::Standing);

  HeadMotion::ReportMovementState(MovementState::Idling);  // already held
  HeadMotion::ReportMovementState(MovementState::Walking);
  HeadMotion::ReportMovementState(MovementState::Walking);
  HeadMotion::ReportMovementState(MovementState::Running);
  HeadMotion::ReportMovementState(MovementState::Running);
  HeadMotion::ReportMovementState(MovementState::Idling);
  // Six reports give three entries: the first Idling equals the starting state, and the second
  // Walking and second Running repeat the one before.
  EXPECT_EQ(rec->moves, (std::vector<MovementState>{MovementState::Walking, MovementState::Running,
                                                    MovementState::Idling}));

  HeadMotion::ReportStance(Stance::Standing);
  HeadMotion::ReportStance(Stance::Standing);
  HeadMotion::ReportStance(Stance::InAir);
  HeadMotion::ReportStance(Stance::InAir);
  // Repeated stances must come through, since the effect may need to hear of a stance that has not
  // changed.
  EXPECT_EQ(rec->stances, (std::vector<Stance>{Stance::Standing, Stance::Standing, Stance::InAir, Stance::InAir}));
  EXPECT_EQ(HeadMotion::CurrentStance(), Stance::InAir);
}

TEST_F(HeadMotionTest, ANewSceneStartsIdlingAndStandingAndDropsOldListeners) {
  // The scene's builder is empty, so whatever is found after the load comes from the hub's own
  // reset.
  eng::Engine::RegisterScene("HeadMotionBlank", [] {});
  auto* rec = eng::E().CreateObject("listener")->AddComponent<Recorder>();
  (void)rec;
  HeadMotion::ReportMovementState(MovementState::Running);
  HeadMotion::ReportStance(Stance::Crawling);
  eng::E().LoadSceneNow("HeadMotionBlank");
  EXPECT_EQ(HeadMotion::CurrentMovementState(), MovementState::Idling);
  EXPECT_EQ(HeadMotion::CurrentStance(), Stance::Standing);
  HeadMotion::ReportStance(Stance::Crouching);  // the dead listener is skipped, no crash
  // The dead listener's entry is not just skipped, it is gone from the list after the report.
  EXPECT_EQ(HeadMotion::Hub().stanceReported.size(), 0u);
}

// A player body with a camera child carrying the effect; the test moves the body itself.
class HeadMotionEffectTest : public HeadMotionTest {
 protected:
  void SetUp() override {
    HeadMotionTest::SetUp();
    body = eng::E().CreateObject("Body");
    cam = eng::E().CreateObject("Camera", body);
    // The rest position is set before the effect is added, so the effect finds the camera where it
    // is expected to return.
    cam->SetLocalPosition(rest);
    fx = cam->AddComponent<eng::HeadMotionEffect>();
  }
  // Frames with the body moving forward at speed (units per second).
  void Run(int frames, float speed) {
    // The body moves before the frame runs, so the effect sees this frame's step: at speed 3 that
    // is 3 / 60 = 0.05 units.
    for (int i = 0; i < frames; ++i) {
      body->SetLocalPosition(body->localPosition + glm::vec3(0.0f, 0.0f, speed * kDt));
      eng::E().Frame(kDt);
      // Taking away the rest position and the stance pose leaves the bob alone. The maximum
      // carries over from one Run to the next until a test sets it to zero.
      maxDev = std::max(maxDev, glm::length(cam->localPosition - rest - fx->poseOffset()));
    }
  }
  glm::vec3 rest{0.0f, 0.7f, 0.0f};
  eng::GameObject* body = nullptr;
  eng::GameObject* cam = nullptr;
  eng::HeadMotionEffect* fx = nullptr;
  float maxDev = 0.0f;
};

TEST_F(HeadMotionEffectTest, IdleCameraStaysExactlyAtRest) {
  Run(300, 0.0f);
  // Exact equality is meant here: even a tiny leftover offset would make a still camera drift.
  EXPECT_EQ(cam->localPosition, rest);
  // Reported walking while the body does not move (a frozen player): still no bob.
  HeadMotion::ReportMovementState(MovementState::Walking);
  Run(300, 0.0f);
  EXPECT_EQ(cam->localPosition, rest);
}

TEST_F(HeadMotionEffectTest, WalkingBobsVisiblyRunningMoreAndStoppingReturnsExactlyToRest) {
  HeadMotion::ReportMovementState(MovementState::Walking);
  Run(240, 3.0f);
  float walk = maxDev;
  EXPECT_GT(walk, 0.02f);
  // Cleared so that the running figure cannot inherit the walking maximum.
  maxDev = 0.0f;
  HeadMotion::ReportMovementState(MovementState::Running);
  Run(240, 6.0f);
  EXPECT_GT(maxDev, walk);
  HeadMotion::ReportMovementState(MovementState::Idling);
  // One second of frames must be enough for the bob to fade to exactly zero, not merely close to
  // it.
  Run(60, 0.0f);
  EXPECT_EQ(cam->localPosition, rest);
  EXPECT_EQ(fx->bobWeight(), 0.0f);
}

TEST_F(HeadMotionEffectTest, BobStopsInTheAir) {
  HeadMotion::ReportMovementState(MovementState::Walking);
  Run(120, 3.0f);
  HeadMotion::ReportStance(Stance::InAir);
  // Movement state and speed stay as they were, so only the stance can have stopped the bob.
  Run(60, 3.0f);
  EXPECT_EQ(fx->bobWeight(), 0.0f);
}

TEST_F(HeadMotionEffectTest, StancePosesAreReachedAndLeft) {
  HeadMotion::ReportStance(Stance::Crouching);
  Run(60, 0.0f);
  EXPECT_EQ(cam->localPosition, rest + fx->crouchPose);
  HeadMotion::ReportStance(Stance::Crawling);
  Run(60, 0.0f);
  EXPECT_EQ(cam->localPosition, rest + fx->crawlPose);
  HeadMotion::ReportStance(Stance::InAir);  // a jump keeps the pose it left with
  Run(10, 0.0f);
  EXPECT_EQ(cam->localPosition, rest + fx->crawlPose);
  HeadMotion::ReportStance(Stance::Standing);
  // A single frame, because the dip shows only right after landing; the 120 frames that follow let
  // it and the crawl pose run out.
  Run(1, 0.0f);
  EXPECT_LT(cam->localPosition.y, rest.y + fx->crawlPose.y);  // the landing dips the head
  Run(120, 0.0f);
  EXPECT_EQ(cam->localPosition, rest);
}

TEST_F(HeadMotionEffectTest, PausedFramesLeaveTheCameraAlone) {
  HeadMotion::ReportMovementState(MovementState::Walking);
  Run(30, 3.0f);
  // Taken in the middle of a walk, where the camera may be off its rest position; a pause must
  // hold it there, not bring it back.
  glm::vec3 before = cam->localPosition;
  eng::E().time.timeScale = 0.0f;
  Run(30, 0.0f);
  EXPECT_EQ(cam->localPosition, before);
}

}  // namespace
