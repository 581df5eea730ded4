/*
 * Places the camera each frame at its rest position plus a stance pose, a step bob and a landing
 * dip. Awake records the rest position and capsule top that the offsets are measured from;
 * OnEnable subscribes to stance reports, and OnDisable unsubscribes and puts the camera back. A
 * stance report only sets the pose target and the dip, and Update carries them into the position.
 */
#include "engine/headmotion/HeadMotionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  glm::vec3 d = to - from;
  float len = glm::length(d);
  if (len <= maxStep || len == 0.0f) return to;
  return from + d / len * maxStep;
}
}  // namespace

float HeadMotionEffect::BodyTop() const {
  const CharacterController* c = body.get();
  return c ? c->center.y + c->height * 0.5f : 0.0f;
}

void HeadMotionEffect::Awake() {
  rest_ = gameObject()->localPosition;
  restTop_ = BodyTop();
  lastStance_ = HeadMotion::CurrentStance();
  pose_ = poseTarget_ = PoseFor(lastStance_);
}

void HeadMotionEffect::OnEnable() {
  listener_ = HeadMotion::Hub().stanceReported.Add(this, [this](Stance s) { OnStance(s); });
  // The parent may have moved while this was disabled; without the reset that jump would read as
  // speed in the first frame.
  haveParentPos_ = false;
}

void HeadMotionEffect::OnDisable() {
  HeadMotion::Hub().stanceReported.Remove(listener_);
  gameObject()->SetLocalPosition(rest_);
  bob_ = glm::vec3(0.0f);
  weight_ = 0.0f;
  dip_ = 0.0f;
}

glm::vec3 HeadMotionEffect::PoseFor(Stance s) const {
  switch (s) {
    case Stance::Crouching: return crouchPose;
    case Stance::Crawling: return crawlPose;
    case Stance::Standing: return glm::vec3(0.0f);
    case Stance::InAir: return poseTarget_;  // keep the pose of the take-off
  }
  return glm::vec3(0.0f);
}

void HeadMotionEffect::OnStance(Stance s) {
  // Needs the previous stance, so lastStance_ is updated last. Landing in a crouch gives no dip.
  if (s == Stance::Standing && lastStance_ == Stance::InAir) dip_ = landingDip;
  poseTarget_ = PoseFor(s);
  lastStance_ = s;
}

glm::vec3 HeadMotionEffect::ParentPosition() const {
  GameObject* p = gameObject()->parent().get();
  return p ? p->position() : glm::vec3(0.0f);
}

void HeadMotionEffect::Update() {
  const float dt = E().time.deltaTime;
  // Also keeps a paused frame out of the division by dt below.
  if (!(dt > 0.0f)) return;

  glm::vec3 parentPos = ParentPosition();
  float planarSpeed = 0.0f;
  if (haveParentPos_) {
    glm::vec3 d = parentPos - lastParentPos_;
    // Height is ignored, so a lift or a fall does not count as walking. A shift of 0.05 in 0.02 s
    // reads as 2.5 per second.
    planarSpeed = std::sqrt(d.x * d.x + d.z * d.z) / dt;
  }
  lastParentPos_ = parentPos;
  haveParentPos_ = true;

  const MovementState state = HeadMotion::CurrentMovementState();
  const bool grounded = HeadMotion::CurrentStance() != Stance::InAir;
  const bool moving = state != MovementState::Idling && grounded && planarSpeed > minPlanarSpeed;
  const bool running = state == MovementState::Running;

  float target = moving ? 1.0f : 0.0f;
  float step = bobFadeRate * dt;
  // Moves by at most one step and stops at the target; at a fade rate of 4 a full fade takes 0.25
  // s.
  weight_ = target > weight_ ? std::min(target, weight_ + step) : std::max(target, weight_ - step);

  if (weight_ > 0.0f) {
    phase_ += (running ? runStepRate : walkStepRate) * dt;
    // The sine below repeats every 2, so wrapping here causes no jump. Phases 0.5 and 1.5 are both
    // lowest, with sway to opposite sides.
    phase_ = std::fmod(phase_, 2.0f);  // two steps make one sway cycle
  } else {
    phase_ = 0.0f;
  }
  float height = running ? runBobHeight : walkBobHeight;
  float sway = running ? runBobSway : walkBobSway;
  // Down at every foot fall, sideways toward the foot that carries the weight.
  float vertical = -height * std::abs(std::sin(kPi * phase_));
  float lateral = sway * std::sin(kPi * phase_);
  bob_ = glm::vec3(lateral, vertical, 0.0f) * weight_;

  pose_ = MoveTowards(pose_, poseTarget_, poseSpeed * dt);
  // The clamp keeps a long frame from turning the dip upward: at a rate of 6, any dt above 1/6 s
  // gives 0. The cutoff below ends the decay, which would otherwise only approach zero.
  dip_ = dip_ * std::max(0.0f, 1.0f - landingRecover * dt);
  if (dip_ < 1e-4f) dip_ = 0.0f;

  glm::vec3 pose = pose_;
  // Taken straight from the capsule, not eased by poseSpeed: a top that falls from 1.8 to 1.0
  // lowers the eye by 0.8 in the same frame.
  if (body) pose.y = BodyTop() - restTop_;
  gameObject()->SetLocalPosition(rest_ + pose + bob_ + glm::vec3(0.0f, -dip_, 0.0f));
}

}  // namespace eng
