#pragma once
// The carrying hands' walking blend: layer 1 of the box-hands animator eases toward full while
// the player's capsule moves and toward none while it stands.
#include "engine/core/Component.h"

class AnimateMovement : public eng::Behaviour<AnimateMovement> {
 public:
  float lerpSpeed = 1.0f;

  void Update() override;
};
