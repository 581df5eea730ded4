#pragma once
// The camera side of the head-motion layer: a head bob while walking or running and a pose per
// stance, as an offset from the camera's rest position (its local position when it wakes).
// Writes only the local position, so a look component may own the rotation. The bob follows the
// hub's movement state but fades out when the parent does not really move (a frozen player
// keeps its last state), and stops exactly at rest: no drift while idle. With a body the eye's
// height follows that capsule's real top instead of the reported stance, which can say standing
// while the capsule is still low (a landing from a crouched jump).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/headmotion/HeadMotion.h"

namespace eng {

class CharacterController;

class HeadMotionEffect : public Behaviour<HeadMotionEffect> {
 public:
  // Bob: vertical dip at every step, half as fast a sideways sway. Frequency in steps per second.
  float walkBobHeight = 0.03f;
  float walkBobSway = 0.015f;
  float walkStepRate = 1.9f;
  float runBobHeight = 0.05f;
  float runBobSway = 0.025f;
  float runStepRate = 2.8f;
  float bobFadeRate = 4.0f;       // bob weight per second, in and out
  float minPlanarSpeed = 0.1f;    // below this the parent is taken as standing still
  // Poses: offsets from the rest position, reached at poseSpeed metres per second.
  glm::vec3 crouchPose{0.0f, -0.05f, 0.0f};
  glm::vec3 crawlPose{0.0f, -0.05f, 0.05f};
  float poseSpeed = 1.5f;
  // The capsule the eye sits in: when set, the eye keeps the distance below the capsule's top
  // that it had at rest, and the poses' vertical parts are not used.
  Ref<CharacterController> body;
  // A landing (standing reported after in the air) dips the head by this much.
  float landingDip = 0.04f;
  float landingRecover = 6.0f;    // 1 / seconds

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  glm::vec3 restPosition() const { return rest_; }
  glm::vec3 poseOffset() const { return pose_; }
  glm::vec3 bobOffset() const { return bob_; }
  float bobWeight() const { return weight_; }

 private:
  void OnStance(Stance s);
  glm::vec3 PoseFor(Stance s) const;
  glm::vec3 ParentPosition() const;
  float BodyTop() const;  // of the body, in the parent's space

  glm::vec3 rest_{0.0f};
  float restTop_ = 0.0f;
  glm::vec3 pose_{0.0f};
  glm::vec3 poseTarget_{0.0f};
  glm::vec3 bob_{0.0f};
  glm::vec3 lastParentPos_{0.0f};
  bool haveParentPos_ = false;
  float weight_ = 0.0f;
  float phase_ = 0.0f;  // steps taken, fraction kept
  float dip_ = 0.0f;
  Stance lastStance_ = Stance::Standing;
  uint64_t listener_ = 0;
};

}  // namespace eng
