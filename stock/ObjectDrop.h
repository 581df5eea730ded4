#pragma once
// The landing watcher of a dropped stock box: switched off in the template, switched on by the
// drop, off again once the box has landed.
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
  // Below this height a box has fallen out of the world.
  static constexpr float kOutOfWorldY = -20.0f;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Bind();
  float watchedFor_ = 0.0f;  // seconds since the watcher was switched on
};
