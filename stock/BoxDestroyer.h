#pragma once
// The disposal zone: a trigger volume that shrinks away a stock box the player dropped into it
// and deletes everything saved for it. One box at a time; nothing is refunded.
#include "engine/core/Engine.h"

namespace eng {
class Collider;
}  // namespace eng

class BoxDataHolder;

class BoxDestroyer : public eng::Behaviour<BoxDestroyer> {
 public:
  eng::ObjRef colliderObj;
  eng::ObjRef realObj;
  bool destroyProgress = false;

  static constexpr float kShrinkSeconds = 0.6f;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

 private:
  void Consider(eng::Collider& other);
  eng::Routine DisableKinematic();
};
