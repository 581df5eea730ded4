/*
 * Drives the animator and the clip player through whole engine frames and checks which state is
 * current, how far it has run and which events have reached a component. The fixture resets the
 * one global Engine around each test, so error counts and step counts start from zero. Time moves
 * by Frame at a fixed step, or by a direct Advance, so each expected value follows from a frame
 * count divided by a state's length. The clip player test stands outside the fixture and does its
 * own reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"

namespace {

using eng::Animator;
using eng::Engine;

// Thirty frames make half a second: 0.25 of the 2 s Idle, or 0.5 of the 1 s Walk.
constexpr float kDt = 1.0f / 60.0f;

// Receives the animation events. It must sit on the animator's own object, and its count tells how
// often an event fired.
class Listener : public eng::Behaviour<Listener> {
 public:
  int steps = 0;
  void Step() { ++steps; }
  // Events name their method by string, so a method has to be in this table to be called. The
  // table is static because a pointer to it is returned; all instances share it.
  const eng::MethodTable* Methods() const override {
    static const eng::MethodTable t{ENG_METHOD(Listener, Step)};
    return &t;
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The order matters twice: the reset comes before anything is created, and Idle is added before
  // Walk because the first state added becomes the current one.
  void SetUp() override {
    Engine::Reset();
    Engine::Get().log.echo = false;
    obj = Engine::Get().CreateObject("Hands");
    anim = obj->AddComponent<Animator>();
    anim->AddState("Idle", 2.0f);
    anim->AddState("Walk", 1.0f);
    listener = obj->AddComponent<Listener>();
  }
  void TearDown() override { Engine::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(kDt);
  }
  eng::GameObject* obj = nullptr;
  Animator* anim = nullptr;
  Listener* listener = nullptr;
};

TEST_F(AnimatorTest, CrossFadeLastsItsShareOfTheCurrentStatesLength) {
  EXPECT_EQ(anim->CurrentState(), "Idle");  // the first state is where the layer starts
  Frames(30);
  EXPECT_NEAR(anim->NormalizedTime(), 0.25f, 1e-4);
  // A quarter of Idle's 2 s: the fade takes 0.5 s, both states running meanwhile.
  ASSERT_TRUE(anim->CrossFade("Walk", 0.25f));
  // One frame short of the end. Idle is still current and has run 0.25 + (29/60)/2, about 0.49.
  Frames(29);
  EXPECT_TRUE(anim->IsInTransition());
  EXPECT_EQ(anim->CurrentState(), "Idle");
  EXPECT_EQ(anim->layer(0).next, "Walk");
  EXPECT_NEAR(anim->TransitionProgress(), 29.0f / 30.0f, 1e-3);
  EXPECT_NEAR(anim->NormalizedTime(), 0.25f + 29.0f / 120.0f, 1e-3);
  Frames(1);
  EXPECT_FALSE(anim->IsInTransition());
  EXPECT_EQ(anim->CurrentState(), "Walk");
  // Walk keeps the time it gathered as the incoming state: 30 frames of its 1 s length. Had it
  // started only when the fade ended, this would be near 0.
  EXPECT_NEAR(anim->NormalizedTime(), 0.5f, 1e-3);

  // Fading again into the state being faded into keeps the running fade.
  anim->CrossFade("Idle", 1.0f);  // 1 x Walk's 1 s
  // Half of the 60-frame fade. If the repeated call below restarted it, the next 30 frames would
  // end with Walk still current.
  Frames(30);
  anim->CrossFade("Idle", 1.0f);
  Frames(30);
  EXPECT_EQ(anim->CurrentState(), "Idle");
}

// The fade lasts 0.5 of Walk's 1 s. With the speed at zero, 60 frames would be ample to finish it
// and pass the event, yet nothing may move.
TEST_F(AnimatorTest, SpeedZeroPausesStatesFadesAndEvents) {
  anim->AddEvent("Walk", 0.1f, "Step");
  anim->Play("Walk");
  anim->CrossFade("Idle", 0.5f);
  anim->speed = 0.0f;
  Frames(60);
  EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(anim->TransitionProgress(), 0.0f);
  EXPECT_EQ(listener->steps, 0);
  anim->speed = 2.0f;  // twice as fast: the 0.5 s fade takes 15 frames
  Frames(15);
  EXPECT_EQ(anim->CurrentState(), "Idle");
  // Walk's event at 0.1 still fires although Walk is the state being left: during the fade it runs
  // from 0 to 0.5.
  EXPECT_EQ(listener->steps, 1);
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndTheBaseLayerStaysFull) {
  const int hands = anim->AddLayer("Carry");
  struct Case {
    int layer;
    float set, expect;
  };
  // NaN has its own row because every ordered comparison with it is false, so a clamp made of
  // plain comparisons can let it through. Layer 0 ignores the 0.2 and stays at 1.
  const Case cases[] = {
      {hands, 2.5f, 1.0f}, {hands, -0.3f, 0.0f}, {hands, 0.4f, 0.4f},
      {hands, std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0, 0.2f, 1.0f},
  };
  for (const Case& c : cases) {
    anim->SetLayerWeight(c.layer, c.set);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(c.layer), c.expect) << c.layer << " " << c.set;
  }
  // Out-of-range weights are corrected silently; only a layer that does not exist, such as 7
  // below, is logged as an error.
  EXPECT_EQ(Engine::Get().log.CountErrors(), 0u);
  anim->SetLayerWeight(7, 0.5f);
  EXPECT_EQ(Engine::Get().log.CountErrors(), 1u);
}

TEST_F(AnimatorTest, EventFiresOncePerPass) {
  anim->AddEvent("Walk", 0.5f, "Step");
  anim->Play("Walk");
  // 29/60 is about 0.483, just short of the event at 0.5.
  Frames(29);
  EXPECT_EQ(listener->steps, 0);
  Frames(1);  // 0.5 of the first pass
  EXPECT_EQ(listener->steps, 1);
  // Frame 89 in all, at about 1.483 passes. The next frame reaches 1.5, the event's second turn.
  Frames(59);
  EXPECT_EQ(listener->steps, 1);
  Frames(1);
  EXPECT_EQ(listener->steps, 2);
  // One long step over two passes fires for each of them.
  anim->Advance(2.0f);
  // The step runs from 1.5 to 3.5 passes and meets the event at 2.5 and at 3.5, the end of the
  // step included.
  EXPECT_EQ(listener->steps, 4);
  // Replaying restarts the count from the state's start.
  anim->Play("Walk", -1, 0.6f);
  // Starting at 0.6 skips this pass's event, and 30 frames lead only to 1.1. The next 30 reach 1.6
  // and cross 1.5.
  Frames(30);
  EXPECT_EQ(listener->steps, 4);
  Frames(30);
  EXPECT_EQ(listener->steps, 5);
}

TEST_F(AnimatorTest, OneShotStateFiresOnceAndEventsAtTheEnds) {
  // The false makes the state run once instead of looping. The 120 frames below cover four times
  // its length, so a looping state would fire far more than twice.
  anim->AddState("Pick", 0.5f, false);
  anim->AddEvent("Pick", 0.0f, "Step");
  anim->AddEvent("Pick", 1.0f, "Step");
  anim->Play("Pick");
  Frames(120);
  EXPECT_EQ(listener->steps, 2);
  // Only a lower bound: the time may stop at 1 or run on past it.
  EXPECT_GE(anim->NormalizedTime(), 1.0f);
  // An event without a receiver is reported.
  anim->AddEvent("Walk", 0.0f, "Nobody");
  anim->Play("Walk");
  Frames(1);
  EXPECT_TRUE(Engine::Get().log.Contains("Nobody", eng::LogLevel::Error));
}

TEST_F(AnimatorTest, UnknownStateIsRefusedAndHiddenAnimatorsStandStill) {
  EXPECT_FALSE(anim->Play("FillWooble"));
  EXPECT_FALSE(anim->CrossFade("FillWooble", 0.1f));
  EXPECT_EQ(anim->CurrentState(), "Idle");
  // Each refused call logs one error and leaves the current state alone.
  EXPECT_EQ(Engine::Get().log.CountErrors(), 2u);
  anim->SetEnabled(false);
  Frames(10);
  EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.0f);
  anim->SetEnabled(true);
  obj->SetActive(false);
  Frames(10);
  EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.0f);
  obj->SetActive(true);
  Frames(12);
  // 12 frames are 0.2 s of Idle's 2 s. The 20 frames spent disabled or hidden are not made up
  // afterwards.
  EXPECT_NEAR(anim->NormalizedTime(), 0.1f, 1e-4);
}

// Playing a state on one copy must leave the other copy and the template alone, so the running
// state cannot be shared between them.
TEST_F(AnimatorTest, CopiesOfATemplateAnimateOnTheirOwn) {
  eng::GameObject* tmpl = Engine::Get().CreateTemplate("Customer");
  auto* ta = tmpl->AddComponent<Animator>();
  ta->AddState("Idle", 1.0f);
  ta->AddState("Movement", 1.0f);
  eng::GameObject* a = Engine::Get().Instantiate(tmpl);
  eng::GameObject* b = Engine::Get().Instantiate(tmpl);
  a->GetComponent<Animator>()->Play("Movement");
  Frames(6);
  EXPECT_EQ(a->GetComponent<Animator>()->CurrentState(), "Movement");
  EXPECT_EQ(b->GetComponent<Animator>()->CurrentState(), "Idle");
  EXPECT_NEAR(b->GetComponent<Animator>()->NormalizedTime(), 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(ta->NormalizedTime(), 0.0f);  // templates never run
}

TEST(ClipPlayerTest, OpenAndCloseReplaceEachOtherAndPose) {
  Engine::Reset();
  Engine::Get().log.echo = false;
  eng::GameObject* door = Engine::Get().CreateObject("Door");
  auto* clips = door->AddComponent<eng::ClipPlayer>();
  // The pose function receives the fraction of the clip, not seconds: 15 frames are 0.25 s, half
  // of the clip, which gives 45 degrees.
  clips->AddClip("Open", 0.5f).pose = [](eng::GameObject& g, float t) { g.SetLocalEulerAngles({0, 90 * t, 0}); };
  clips->AddClip("Close", 0.5f).pose = [](eng::GameObject& g, float t) { g.SetLocalEulerAngles({0, 90 * (1 - t), 0}); };

  ASSERT_TRUE(clips->Play("Open"));
  for (int i = 0; i < 15; ++i) Engine::Get().Frame(kDt);
  EXPECT_TRUE(clips->IsPlaying("Open"));
  EXPECT_NEAR(door->localEulerAngles().y, 45.0f, 0.1f);
  ASSERT_TRUE(clips->Play("Close"));
  // Starting Close ends Open at once, without a frame in between.
  EXPECT_FALSE(clips->IsPlaying("Open"));
  for (int i = 0; i < 30; ++i) Engine::Get().Frame(kDt);
  EXPECT_FALSE(clips->isPlaying());
  EXPECT_EQ(clips->current(), "Close");
  // The last pose must be applied at exactly the clip's end, 90 * (1 - 1) = 0, or the door would
  // stay slightly open. The finished clip's name remains in current().
  EXPECT_NEAR(door->localEulerAngles().y, 0.0f, 0.1f);
  EXPECT_FALSE(clips->Play("Slam"));
  EXPECT_EQ(Engine::Get().log.CountErrors(), 1u);
  Engine::Reset();
}

}  // namespace
