/*
 * Turns an animator state and its normalised time into angles, in degrees, for six limb pivots.
 * Apply starts from a rest pose, changes only the angles its state uses, then writes all six
 * through Turn; the picks share Reach as their timing curve.
 */
#include "content/CustomerPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/EulerAngles.h"

namespace content {

namespace {

constexpr float kTau = 6.2831853f;

void Turn(const eng::ObjRef& r, glm::vec3 degrees) {
  if (eng::GameObject* g = r.get()) g->SetLocalRotation(eng::QuatFromEuler(degrees));
}

// 0 -> 1 -> 0 over the pick, holding the reach in the middle.
float Reach(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quarter sine wave eases the reach out: t = 0.175 gives the sine of 45 degrees, about 0.71,
  // and 0.35 gives 1, where the hold begins.
  if (t < 0.35f) return std::sin(t / 0.35f * kTau * 0.25f);
  if (t < 0.65f) return 1.0f;
  return std::cos((t - 0.65f) / 0.35f * kTau * 0.25f);
}

}  // namespace

void CustomerPose::Apply(std::string_view state, float t) {
  float waistBend = 0.0f, legL = 0.0f, legR = 0.0f;
  glm::vec3 armL(0.0f, 0.0f, 4.0f), armR(0.0f, 0.0f, -4.0f), look(0.0f);
  // Only the fraction of the time counts: 2.25 gives the same quarter turn as 0.25.
  const float cycle = std::fmod(t, 1.0f) * kTau;
  if (state == "Movement") {
    if (!animator_) animator_ = eng::Ref<eng::Animator>(gameObject()->GetComponent<eng::Animator>());
    const eng::Animator* a = animator_.get();
    const float speed = a ? a->GetFloat("Speed") : 0.0f;
    // With walkSpeed 1.4, a speed of 0.7 swings 16 degrees, and anything above 1.4 stays at 32.
    // The 0.1 floor keeps a walkSpeed of zero from dividing by zero.
    const float swing = 32.0f * std::clamp(speed / std::max(0.1f, walkSpeed), 0.0f, 1.0f);
    legL = swing * std::sin(cycle);
    legR = -legL;
    // Each arm swings against the leg on its own side, at 0.8 of its angle.
    armL.x = -0.8f * legL;
    armR.x = 0.8f * legL;
  } else if (state == "HipWait" || state == "HipWaitNoMirror") {
    const float breathe = 2.0f * std::sin(cycle);
    glm::vec3& hip = state == "HipWait" ? armR : armL;
    hip = {10.0f, 0.0f, state == "HipWait" ? -38.0f : 38.0f};
    waistBend = breathe * 0.5f;
    look = {6.0f + breathe, 0.0f, 0.0f};  // looking into the window
  } else if (state == "HipWaitAlternative") {
    armL = {-55.0f, 0.0f, -25.0f};
    armR = {-55.0f, 0.0f, 25.0f};
    look.y = 20.0f * std::sin(cycle);
  } else if (state == "LowPick") {
    const float r = Reach(t);
    waistBend = 55.0f * r;
    armR.x = -70.0f * r;
    look.x = 25.0f * r;
  } else if (state == "MiddlePick") {
    const float r = Reach(t);
    waistBend = 12.0f * r;
    armR.x = -85.0f * r;
  } else if (state == "HoldCard") {
    armR.x = -70.0f;  // the right arm held out over the counter
    look.x = 10.0f;
  } else if (state == "HighPick") {
    const float r = Reach(t);
    armR.x = -165.0f * r;
    look.x = -25.0f * r;
  }
  // Written on every call, even for an unknown state, so a limb bent by the previous state returns
  // to rest.
  Turn(waist, {waistBend, 0.0f, 0.0f});
  Turn(hipL, {legL, 0.0f, 0.0f});
  Turn(hipR, {legR, 0.0f, 0.0f});
  Turn(shoulderL, armL);
  Turn(shoulderR, armR);
  Turn(head, look);
}

}  // namespace content
