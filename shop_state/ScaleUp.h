#pragma once
// A UI element that pops to targetScale each time it is shown, and can shrink away again.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace eng {
class RectTransform;
}  // namespace eng

class ScaleUp : public eng::Behaviour<ScaleUp> {
 public:
  glm::vec2 targetScale{1.0f, 1.0f};
  float duration = 1.0f;
  float durationDown = 0.6f;
  eng::Ref<eng::RectTransform> transRect;
  bool ScaleBack = false;
  bool destroy = false;
  bool ActivateSomething = false;
  eng::ObjRef toActivate;
  float invokeWait = 0.0f;

  void OnEnable() override;
  void ScaleDown();
  void Disable();
  const eng::MethodTable* Methods() const override;

 private:
  eng::TweenRef scaleTween_;
};
