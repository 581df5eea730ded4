/*
 * Runs a show cycle: OnEnable scales the object to its target, and with ScaleBack set the finished
 * tween schedules ScaleDown after invokeWait. ScaleDown shrinks the object and ends in Disable,
 * which can activate another object before this one is destroyed or hidden.
 */
#include "shop_state/ScaleUp.h"

#include "engine/ui/RectTransform.h"

void ScaleUp::OnEnable() {
  transRect = gameObject()->GetComponent<eng::RectTransform>();
  // Shown again mid-pop or mid-shrink: the new pop replaces both.
  scaleTween_.Kill();
  // A ScaleDown still pending from the previous showing would otherwise shrink the new one early.
  CancelInvoke("ScaleDown");
  eng::Ref<ScaleUp> self = ref();
  scaleTween_ = eng::Tweens::Scale(gameObject(), glm::vec3(targetScale.x, targetScale.y, 1.0f), duration)
                    .SetEase(eng::Ease::Linear)
                    .OnComplete([self] {
                      // The component may be gone when the tween ends, so the reference is checked
                      // before use.
                      if (ScaleUp* s = self.get(); s && s->ScaleBack) s->Invoke("ScaleDown", s->invokeWait);
                    });
}

void ScaleUp::ScaleDown() {
  scaleTween_.Kill();
  eng::Ref<ScaleUp> self = ref();
  scaleTween_ = eng::Tweens::Scale(gameObject(), glm::vec3(0.0f, 0.0f, 1.0f), durationDown)
                    .SetEase(eng::Ease::Linear)
                    .OnComplete([self] {
                      if (ScaleUp* s = self.get()) s->Disable();
                    });
}

void ScaleUp::Disable() {
  if (ActivateSomething)
    if (eng::GameObject* g = toActivate.get()) g->SetActive(true);
  if (destroy) eng::E().Destroy(gameObject());
  gameObject()->SetActive(false);
}

const eng::MethodTable* ScaleUp::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ScaleUp, ScaleDown), ENG_METHOD(ScaleUp, Disable)};
  return &table;
}
