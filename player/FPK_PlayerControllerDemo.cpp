#include "player/FPK_PlayerControllerDemo.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"

using eng::HeadMotion;
using eng::MovementState;
using eng::Stance;

namespace {
constexpr float kMovingSpeed = 0.1f;
}

void FPK_PlayerControllerDemo::Awake() {
  cc_This = gameObject()->GetComponent<eng::CharacterController>();
  f_UsedSpeed = f_WalkSpeed;
  if (eng::CharacterController* cc = cc_This.get()) f_StandHeight = cc->height;
  v3_Entrance = gameObject()->position();
}

void FPK_PlayerControllerDemo::Update() {
  eng::CharacterController* cc = cc_This.get();
  if (!cc) return;
  const float dt = eng::E().time.deltaTime;
  const float s = glm::length(cc->velocity());

  if (eng::Animator* hands = handAnimator.get()) {
    // A layer weight is a blend: any speed from 1 up is the full walk.
    hands->SetLayerWeight(1, std::clamp(s, 0.0f, 1.0f));
    hands->speed = s > 3.0f ? s * 0.25f : s * 0.5f;
  }

  if (cc->isGrounded()) {
    if (HeadMotion::CurrentStance() == Stance::InAir) HeadMotion::ReportStance(Stance::Standing);

    const MovementState state = HeadMotion::CurrentMovementState();
    if (eng::TouchInput::GetKeyDown(kRunKey) &&
        (state == MovementState::Walking || state == MovementState::Running)) {
      b_RunToggle = !b_RunToggle;
      f_UsedSpeed = b_RunToggle ? f_RunSpeed : f_WalkSpeed;
      if (s > 0.0f) HeadMotion::ReportMovementState(b_RunToggle ? MovementState::Running : MovementState::Walking);
    }

    const glm::vec3 input(eng::TouchInput::GetAxis("Horizontal"), 0.0f, eng::TouchInput::GetAxis("Vertical"));
    v3_MoveDir = gameObject()->rotation() * input * (f_UsedSpeed * f_SpeedMultiplier);

    if (eng::TouchInput::GetKeyDown(kJumpKey)) {
      v3_MoveDir.y = f_JumpSpeed;
      HeadMotion::ReportStance(Stance::InAir);
    }

    if (s > kMovingSpeed) {
      if (b_RunToggle) {
        if (HeadMotion::CurrentMovementState() != MovementState::Running)
          HeadMotion::ReportMovementState(MovementState::Running);
      } else if (HeadMotion::CurrentMovementState() != MovementState::Walking) {
        HeadMotion::ReportMovementState(MovementState::Walking);
      }
    }
    if (s < kMovingSpeed && HeadMotion::CurrentMovementState() != MovementState::Idling)
      HeadMotion::ReportMovementState(MovementState::Idling);

    // In this order, so with several keys in one frame the last one started wins.
    if (eng::TouchInput::GetKeyDown(s_CrouchKey)) VO_Crouch();
    if (eng::TouchInput::GetKeyDown(s_StandKey)) VO_Stand();
    if (eng::TouchInput::GetKeyDown(s_ProneKey)) VO_Crawl();
  }

  // In the air the horizontal part keeps its take-off value: no steering.
  v3_MoveDir.y -= f_Gravity * dt;
  cc->Move(v3_MoveDir * dt);
  if (gameObject()->position().y < kFallLimit) ReturnToEntrance();
}

// Off the edge of the world nothing ever stops the fall: start again from the entrance, at rest.
void FPK_PlayerControllerDemo::ReturnToEntrance() {
  eng::Log::Info("Player below the world: back at the entrance");
  gameObject()->SetPosition(v3_Entrance);
  v3_MoveDir = glm::vec3(0.0f);
}

void FPK_PlayerControllerDemo::VO_Crouch() { StartHeightChange(f_CrouchHeight, f_CrouchSpeedMultiplier, Stance::Crouching); }
void FPK_PlayerControllerDemo::VO_Stand() { StartHeightChange(f_StandHeight, 1.0f, Stance::Standing); }
void FPK_PlayerControllerDemo::VO_Crawl() { StartHeightChange(f_CrawlHeight, f_CrawlSpeedMultiplier, Stance::Crawling); }

void FPK_PlayerControllerDemo::StartHeightChange(float target, float speedMult, Stance stance) {
  if (co_HeightChange != 0) StopRoutine(co_HeightChange);
  targetStance_ = stance;
  heightChangeDone_ = false;
  const eng::RoutineId id = StartRoutine(CO_LerpControllerHeight(target, speedMult, stance));
  co_HeightChange = heightChangeDone_ ? 0 : id;  // an instant change is already over
}

eng::Routine FPK_PlayerControllerDemo::CO_LerpControllerHeight(float target, float speedMult, Stance targetState) {
  // The capsule rises only into the room above it (grown into a shelf it would be embedded, and
  // an embedded capsule passes through walls); a blocked rise waits where it is and goes on at
  // its pace once the room clears. Stance and speed change only when the height has arrived.
  eng::CharacterController* cc = cc_This.get();
  if (cc) {
    const float h0 = cc->height;
    float i = 0.0f;
    while (i < 1.0f) {
      eng::CharacterController* c = cc_This.get();
      if (!c) break;
      // No rate: a change that would never finish is made at once.
      i = f_HeightChangeSpeed > 0.0f ? i + eng::E().time.deltaTime * f_HeightChangeSpeed : 1.0f;
      const float want = h0 + std::min(i, 1.0f) * (target - h0);
      c->SetHeight(c->FitHeight(want));
      if (c->height < want && target > h0) i = (c->height - h0) / (target - h0);
      else if (f_HeightChangeSpeed <= 0.0f) break;
      co_await eng::NextFrame{};
    }
  }
  f_SpeedMultiplier = speedMult;
  HeadMotion::ReportStance(targetState);
  co_HeightChange = 0;
  heightChangeDone_ = true;
}
