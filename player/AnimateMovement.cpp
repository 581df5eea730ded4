#include "player/AnimateMovement.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "shop_state/GlobalVariables.h"

void AnimateMovement::Update() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (!g) return;
  eng::Animator* hands = g->BoxHandAnimator.get();
  eng::CharacterController* cc = g->playerCharacterController.get();
  if (!hands || !cc) return;
  const float w = hands->GetLayerWeight(1);
  const float target = glm::length(cc->velocity()) > 0.0f ? 1.0f : 0.0f;
  const float t = std::clamp(lerpSpeed * eng::E().time.deltaTime, 0.0f, 1.0f);
  hands->SetLayerWeight(1, std::clamp(w + (target - w) * t, 0.0f, 1.0f));
}
