#include "customers/AnimateObject.h"

#include "engine/physics/BoxCollider.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"

namespace {
GlobalVariables* Hub() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  return g && !g->IsDestroyed() ? g : nullptr;
}
}  // namespace

void AnimateObject::Start() { boxCollider = gameObject()->GetComponent<eng::BoxCollider>(); }

void AnimateObject::MoveTo() {
  GlobalVariables* g = Hub();
  if (!g) return;
  g->itemLerp = true;
  flying_ = true;
  eng::GameObject* boxSlot = gameObject()->parent().get();
  eng::GameObject* lift = boxSlot ? boxSlot->GetChild(0) : nullptr;
  if (!lift) {
    eng::Log::Error("AnimateObject " + gameObject()->name + ": its box slot has no lift point; it drops at once");
    OutComplete();
    return;
  }
  StartRoutine(Lift(lift->self(), kRiseSeconds));
}

eng::Routine AnimateObject::Lift(eng::ObjRef target, float duration) {
  targetTr = target;
  co_await eng::WaitSeconds{0.001f};
  eng::GameObject* lift = targetTr.get();
  if (!lift) {
    OutComplete();
    co_return;
  }
  eng::Tweens::Move(gameObject(), lift->position(), duration).SetEase(eng::Ease::InSine).OnComplete([this] {
    OutComplete();
  });
}

void AnimateObject::OutComplete() {
  eng::GameObject* self = gameObject();
  if (eng::GameObject* lift = targetTr.get()) self->SetPosition(lift->position());
  GlobalVariables* g = Hub();
  eng::GameObject* slot = g ? g->shelfParent.get() : nullptr;
  if (!slot) {
    eng::Log::Error("AnimateObject " + self->name + ": no shelf slot to fly to; it lands where it is");
    Land();
    return;
  }
  self->SetParent(slot->self(), true);
  self->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  eng::Tweens::LocalRotate(self, glm::vec3(0.0f), kDropSeconds).SetEase(eng::Ease::Linear);
  StartRoutine(MoveToSlot());
}

eng::Routine AnimateObject::MoveToSlot() {
  co_await eng::WaitSeconds{0.001f};
  GlobalVariables* g = Hub();
  eng::GameObject* slot = g ? g->shelfParent.get() : nullptr;
  if (!slot) {
    Land();
    co_return;
  }
  eng::Tweens::Move(gameObject(), slot->position(), kDropSeconds).SetEase(eng::Ease::OutBounce).OnComplete([this] {
    OnTweenComplete();
  });
}

void AnimateObject::Land() {
  flying_ = false;
  if (GlobalVariables* g = Hub()) g->itemLerp = false;
}

void AnimateObject::OnTweenComplete() {
  Land();
  GlobalVariables* g = Hub();
  if (g) {
    if (SFXHandler* s = g->sfxHandler.get()) s->PlayRandomPlace();
    if (eng::GameObject* dust = g->dustFX.get())
      if (eng::GameObject* slot = g->shelfParent.get()) eng::E().Instantiate(dust, slot);
  }
  eng::Tweens::Scale(gameObject(), 1.0f, kGrowSeconds).SetEase(eng::Ease::OutBounce);
  eng::Log::Info("Tween completed!");
}

void AnimateObject::OnDestroy() {
  if (flying_) Land();
}

const eng::MethodTable* AnimateObject::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(AnimateObject, MoveTo), ENG_METHOD(AnimateObject, OutComplete),
                                      ENG_METHOD(AnimateObject, OnTweenComplete)};
  return &table;
}
