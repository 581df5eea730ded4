#pragma once
// Switches a shelf unit's colliders with the player's hands: with a box carried or the eraser
// held the bars can be aimed at (fill, erase), otherwise the unit's own collider (move).
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
class BoxCollider;
}  // namespace eng

class Activator : public eng::Behaviour<Activator> {
 public:
  std::vector<eng::Ref<eng::BoxCollider>> shelfColliders;  // the bars' colliders
  eng::Ref<eng::BoxCollider> myCollider;                   // the unit's own

  void ActivateColliders();
  void DeactivateColliders();

  // Taken on creation: the events can come before the unit's first frame.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
