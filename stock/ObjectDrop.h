#pragma once
// The landing watcher of a dropped stock box: switched off in the template, switched on by the
// drop. First it waits for the landing (the player's hands are free again then), then for the
// box to come to rest, where its position is saved; then it switches itself off.
#include "engine/core/Engine.h"

namespace eng {
class Rigidbody;
}  // namespace eng

class BoxDataHolder;

class ObjectDrop : public eng::Behaviour<ObjectDrop> {
 public:
  bool grounded = false;
  eng::Ref<BoxDataHolder> boxHolder;
  eng::Ref<eng::Rigidbody> rb;

  static constexpr float kRayLength = 0.5f;
  static constexpr uint32_t kGroundMask = 7;  // layers 0, 1 and 2
  static constexpr float kRestSpeedSq = 0.5f;
  // At rest: the body sleeps, or it has moved and turned slower than these for kStillSeconds.
  static constexpr float kStillSpeedSq = 0.01f;
  static constexpr float kStillTurnSq = 0.05f;
  static constexpr float kStillSeconds = 0.25f;
  // A box still moving this long after its landing is saved where it is.
  static constexpr float kSettleTimeout = 3.0f;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Bind();
  bool Still(float dt);
  float watchedFor_ = 0.0f;  // seconds since the watcher was switched on, or since the landing
  float stillFor_ = 0.0f;
  bool landed_ = false;
};
