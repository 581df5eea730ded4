#pragma once
// First-person movement on the capsule controller: walk, run toggle, jump, gravity and three
// stance heights, with the walking hands' blend. Movement state and stance live in the
// head-motion hub; this component reports to it and reads them back.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/headmotion/HeadMotion.h"
#include "engine/input/PlayerKeys.h"
#include "engine/physics/CharacterController.h"

class FPK_PlayerControllerDemo : public eng::Behaviour<FPK_PlayerControllerDemo> {
 public:
  // Virtual keys read by their name; the stance keys' names are settings.
  static constexpr const char* kRunKey = eng::keys::kRun;
  static constexpr const char* kJumpKey = eng::keys::kJump;
  // Below this height the player has left the world and is put back where it started.
  static constexpr float kFallLimit = -10.0f;

  float f_WalkSpeed = 0.0f;
  float f_RunSpeed = 0.0f;
  float f_UsedSpeed = 0.0f;
  float f_JumpSpeed = 0.0f;
  float f_Gravity = 0.0f;
  std::string s_StandKey;
  std::string s_CrouchKey;
  std::string s_ProneKey;
  float f_StandHeight = 0.0f;
  float f_CrouchHeight = 0.0f;
  float f_CrouchSpeedMultiplier = 0.0f;
  float f_CrawlHeight = 0.0f;
  float f_CrawlSpeedMultiplier = 0.0f;
  float f_HeightChangeSpeed = 0.0f;  // 0 or less: the change is instant
  float f_SpeedMultiplier = 1.0f;
  eng::RoutineId co_HeightChange = 0;
  glm::vec3 v3_MoveDir{0.0f};
  bool b_RunToggle = false;
  eng::Ref<eng::CharacterController> cc_This;
  eng::Ref<eng::Animator> handAnimator;
  glm::vec3 v3_Entrance{0.0f};  // where the player stood at creation, inside the entrance

  void Awake() override;
  void Update() override;

  void VO_Crouch();
  void VO_Stand();
  void VO_Crawl();
  // The stance of the height change started last (standing at first), whether it has arrived
  // or not: the HUD's stance button steps on from it.
  eng::Stance TargetStance() const { return targetStance_; }

 private:
  void StartHeightChange(float target, float speedMult, eng::Stance stance);
  eng::Routine CO_LerpControllerHeight(float target, float speedMult, eng::Stance targetState);
  void ReturnToEntrance();
  bool heightChangeDone_ = false;
  eng::Stance targetStance_ = eng::Stance::Standing;
};
