#pragma once
// The trash bin's lids open while the player stands in its trigger volume. It disposes of
// nothing itself: the disposal zone inside it does.
#include "engine/core/Engine.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class TrashEnter : public eng::Behaviour<TrashEnter> {
 public:
  eng::Ref<eng::Animator> lid01;
  eng::Ref<eng::Animator> lid02;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};
