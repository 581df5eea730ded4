/*
 * Offsets the hands from a rest position stored once in Awake, so the sway never accumulates.
 */
#include "content/HandsPose.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace content {

void HandsPose::Awake() { rest_ = gameObject()->localPosition; }

void HandsPose::Update() {
  eng::Animator* a = animator.get();
  if (!a || layer >= a->layerCount()) return;
  const float w = a->GetLayerWeight(layer);
  const float t = a->NormalizedTime(layer) * 6.2831853f;
  // The absolute value dips the hands twice per cycle, at 0.25 and 0.75.
  gameObject()->SetLocalPosition(rest_ + w * glm::vec3(sway.x * std::sin(t), -sway.y * std::abs(std::sin(t)), 0.0f));
}

}  // namespace content
