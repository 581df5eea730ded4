// First-person movement on a floor: run toggle, jump, stances, standing still, freezing.
#include "tests/player/PlayerFixture.h"

namespace {

using eng::MovementState;
using eng::Stance;
using playertest::PlayerFixture;
using playertest::PlayerSettings;

TEST_F(PlayerFixture, SettlesStandingStillAndIdle) {
  Build();
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(player->position().y, 0.0f, 0.02f);
  EXPECT_FLOAT_EQ(pc->f_StandHeight, 1.8f);  // taken from the capsule
  EXPECT_FLOAT_EQ(pc->f_UsedSpeed, 3.0f);
}

// The run key flips the toggle only while moving; each flip while moving reports at once.
TEST_F(PlayerFixture, RunToggleTable) {
  Build();
  struct Step {
    const char* what;
    float vertical;
    bool pressRun;
    bool toggle;
    MovementState state;
    float speed;
  };
  const Step steps[] = {
      {"still: the key does nothing", 0.0f, true, false, MovementState::Idling, 0.0f},
      {"walking", 1.0f, false, false, MovementState::Walking, 3.0f},
      {"walking: the key switches to running", 1.0f, true, true, MovementState::Running, 6.0f},
      {"again: back to walking", 1.0f, true, false, MovementState::Walking, 3.0f},
      {"running again", 1.0f, true, true, MovementState::Running, 6.0f},
      {"stopping keeps the toggle", 0.0f, false, true, MovementState::Idling, 0.0f},
      {"still: the key does nothing", 0.0f, true, true, MovementState::Idling, 0.0f},
      {"moving again runs", 1.0f, false, true, MovementState::Running, 6.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Axes(0.0f, s.vertical);
    Frames(20);
    hubLog->Clear();
    if (s.pressRun) Key(FPK_PlayerControllerDemo::kRunKey);
    if (s.pressRun && s.vertical != 0.0f) {
      // Reported in the frame of the key, before the speed has changed.
      ASSERT_EQ(hubLog->moves.size(), 1u);
      EXPECT_EQ(hubLog->moves[0], s.state);
    }
    Frames(20);
    EXPECT_EQ(pc->b_RunToggle, s.toggle);
    EXPECT_FLOAT_EQ(pc->f_UsedSpeed, s.toggle ? 6.0f : 3.0f);
    EXPECT_EQ(CurState(), s.state);
    EXPECT_NEAR(Speed(), s.speed, 1e-3f);
  }
}

// Off the ground nothing is read: the take-off velocity stays and every key is lost; the first
// frame on the ground reports standing, once.
TEST_F(PlayerFixture, JumpKeepsTakeOffVelocityAndLandsStandingOnce) {
  Build();
  Axes(0.0f, 1.0f);
  Frames(30);
  hubLog->Clear();
  Key(FPK_PlayerControllerDemo::kJumpKey);
  EXPECT_EQ(CurStance(), Stance::InAir);
  Frames(1);
  ASSERT_FALSE(cc->isGrounded());
  const glm::vec2 takeOff = Planar();
  EXPECT_NEAR(glm::length(takeOff), 3.0f, 1e-3f);

  Axes(1.0f, -1.0f);
  int airFrames = 0;
  const char* keys[] = {FPK_PlayerControllerDemo::kRunKey, FPK_PlayerControllerDemo::kJumpKey, "C", "Z"};
  while (!cc->isGrounded() && airFrames < 120) {
    Key(keys[airFrames % 4]);
    ++airFrames;
    if (!cc->isGrounded()) {
      EXPECT_NEAR(Planar().x, takeOff.x, 1e-3f);
      EXPECT_NEAR(Planar().y, takeOff.y, 1e-3f);
    }
  }
  ASSERT_TRUE(cc->isGrounded());
  EXPECT_GT(airFrames, 20);  // 5 m/s up under 15 m/s^2 is about 0.67 s in the air
  Axes(0.0f, 0.0f);
  Frames(30);
  EXPECT_EQ(hubLog->stances, (std::vector<Stance>{Stance::InAir, Stance::Standing}));
  EXPECT_FALSE(pc->b_RunToggle);
  EXPECT_FLOAT_EQ(cc->height, 1.8f);
  EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, 1.0f);
}

// Speed factor and stance change only when the height has arrived; a new key restarts from the
// height where the capsule is.
TEST_F(PlayerFixture, CrouchDuringAStandChangeStartsFromTheCurrentHeight) {
  Build();
  Key("C");
  EXPECT_LT(cc->height, 1.8f);
  Frames(5);
  EXPECT_GT(cc->height, 1.1f);
  EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, 1.0f);
  EXPECT_TRUE(hubLog->stances.empty());
  Frames(10);
  EXPECT_FLOAT_EQ(cc->height, 1.1f);
  EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, 0.5f);
  EXPECT_EQ(hubLog->stances, std::vector<Stance>{Stance::Crouching});
  hubLog->Clear();

  Key("X");
  Frames(3);
  const float mid = cc->height;
  ASSERT_GT(mid, 1.1f);
  ASSERT_LT(mid, 1.8f);
  Key("C");
  EXPECT_LT(cc->height, mid);  // from where it was, not from the stand height
  EXPECT_GT(cc->height, 1.1f);
  int frames = 1;
  while (hubLog->stances.empty() && frames < 60) {
    EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, 0.5f);  // the stand's factor never applied
    Frames(1);
    ++frames;
  }
  // 1 / f_HeightChangeSpeed seconds (12 frames) whatever the distance, reported a frame later.
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 14);
  EXPECT_EQ(hubLog->stances, std::vector<Stance>{Stance::Crouching});
  EXPECT_FLOAT_EQ(cc->height, 1.1f);
  EXPECT_EQ(pc->co_HeightChange, 0u);
}

// All three stance keys in one frame: prone is started last and wins. A rate of 0 or less is an
// instant change (it would never finish otherwise), each key reporting in turn.
TEST_F(PlayerFixture, AllStanceKeysInOneFrameProneWins) {
  struct Case {
    float rate;
    std::vector<Stance> reports;
  };
  const Case cases[] = {
      {5.0f, {Stance::Crawling}},
      {0.0f, {Stance::Crouching, Stance::Standing, Stance::Crawling}},
      {-2.0f, {Stance::Crouching, Stance::Standing, Stance::Crawling}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate);
    PlayerSettings ps;
    ps.heightChangeSpeed = c.rate;
    Build(ps);
    Keys({"C", "X", "Z"});
    if (c.rate <= 0.0f) {
      EXPECT_FLOAT_EQ(cc->height, 0.6f);  // in the frame of the keys
    }
    Frames(30);
    EXPECT_FLOAT_EQ(cc->height, 0.6f);
    EXPECT_FLOAT_EQ(pc->f_SpeedMultiplier, 0.3f);
    EXPECT_EQ(CurStance(), Stance::Crawling);
    EXPECT_EQ(hubLog->stances, c.reports);
    Axes(0.0f, 1.0f);
    Frames(20);
    EXPECT_NEAR(Speed(), 3.0f * 0.3f, 1e-3f);
    Axes(0.0f, 0.0f);
  }
}

// Standing still is exactly still: no creep from gravity pressing into the floor.
TEST_F(PlayerFixture, StandingStillIsExactlyStillAndTheHandsRest) {
  Build();
  Axes(0.0f, 1.0f);
  Frames(60);
  EXPECT_FLOAT_EQ(walkHands->GetLayerWeight(1), 1.0f);
  EXPECT_GT(boxHands->GetLayerWeight(1), 0.5f);
  Axes(0.0f, 0.0f);
  Frames(2);
  const glm::vec3 at = player->position();
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    ASSERT_EQ(cc->velocity(), glm::vec3(0.0f));
  }
  EXPECT_EQ(player->position(), at);
  EXPECT_EQ(CurState(), MovementState::Idling);
  EXPECT_EQ(hubLog->moves.back(), MovementState::Idling);
  EXPECT_EQ(walkHands->GetLayerWeight(1), 0.0f);
  EXPECT_EQ(walkHands->speed, 0.0f);
  EXPECT_LT(boxHands->GetLayerWeight(1), 1e-3f);
}

// The walking hands follow the speed: weight clamped to [0, 1], playback half the speed, a
// quarter above 3.
TEST_F(PlayerFixture, HandsFollowTheSpeed) {
  struct Case {
    float walk;
    float weight, playback;
  };
  for (Case c : {Case{0.6f, 0.6f, 0.3f}, Case{3.0f, 1.0f, 1.5f}, Case{5.0f, 1.0f, 1.25f}}) {
    SCOPED_TRACE(testing::Message() << "walk speed " << c.walk);
    PlayerSettings ps;
    ps.walk = c.walk;
    Build(ps);
    Axes(0.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(walkHands->GetLayerWeight(1), c.weight, 1e-3f);
    EXPECT_NEAR(walkHands->speed, c.playback, 1e-3f);
    Axes(0.0f, 0.0f);
  }
}

// Switched off mid-air the player hangs where it is; switched on again the fall goes on.
TEST_F(PlayerFixture, SwitchedOffMidAirHoldsThenFallsOn) {
  Build();
  Key(FPK_PlayerControllerDemo::kJumpKey);
  Frames(5);
  ASSERT_FALSE(cc->isGrounded());
  pc->SetEnabled(false);
  const glm::vec3 at = player->position();
  Frames(60);
  EXPECT_EQ(player->position(), at);
  const float vy = pc->v3_MoveDir.y;
  pc->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(pc->v3_MoveDir.y, vy - 15.0f * playertest::kDt, 1e-4f);  // the same fall, not a new one
  int frames = 0;
  while (!cc->isGrounded() && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(player->position().y, 0.0f, 0.02f);
  Frames(1);  // the first frame on the ground reports the landing
  EXPECT_EQ(CurStance(), Stance::Standing);
}

// The walk follows the view, and walls stop it.
TEST_F(PlayerFixture, WalksWhereItLooksAndWallsBlock) {
  PlayerSettings ps;
  ps.wall = true;
  Build(ps);
  eng::TouchInput::Get().AddAxisDelta("Mouse X", 90.0f);
  Frames(1);
  Axes(0.0f, 1.0f);
  Frames(60);
  EXPECT_NEAR(player->position().x, 3.0f, 0.1f);
  EXPECT_NEAR(player->position().z, 0.0f, 1e-3f);
  eng::TouchInput::Get().AddAxisDelta("Mouse X", -90.0f);  // face the wall at z 3..4
  Frames(120);
  EXPECT_LE(player->position().z + 0.35f, 3.0f);
  EXPECT_GT(player->position().z, 2.5f);
  EXPECT_EQ(cc->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(CurState(), MovementState::Idling);
}

}  // namespace
