/*
 * Flies an item model through chained steps. MoveTo starts a Leg to the lift point, which ends in
 * OutComplete; that puts the model under the shelf slot and starts a second Leg, which ends in
 * OnTweenComplete. The shared flag itemLerp is raised at the start and lowered by Land, which the
 * normal end, the missing slot and the destruction in flight all go through. MoveToScan is a
 * separate single tween that ends by starting ScanComplete.
 */
#include "customers/AnimateObject.h"

#include "engine/physics/BoxCollider.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SFXHandler.h"
#include "shop_state/ShopVariable.h"

namespace {
// Gives null for a hub that is already destroyed too, so callers need just one check.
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
  // Marks this model as the one that raised itemLerp, so OnDestroy lowers the flag only for a
  // flight of its own.
  flying_ = true;
  eng::GameObject* boxSlot = gameObject()->parent().get();
  // The lift point is the box slot's first child, so the order of the children in the scene
  // matters.
  eng::GameObject* lift = boxSlot ? boxSlot->GetChild(0) : nullptr;
  if (!lift) {
    eng::Log::Error("AnimateObject " + gameObject()->name + ": its box slot has no lift point; it drops at once");
    OutComplete();
    return;
  }
  targetTr = lift->self();
  StartRoutine(Leg(targetTr, kRiseSeconds, eng::Ease::InSine, &AnimateObject::OutComplete));
}

// One leg of the flight: a frame later, a move to where the target stands then, then `then`.
eng::Routine AnimateObject::Leg(eng::ObjRef target, float duration, eng::Ease ease, void (AnimateObject::*then)()) {
  co_await eng::WaitSeconds{0.001f};
  eng::GameObject* to = target.get();
  // A target gone by now must not break the chain: the next step runs at once, so the flight still
  // reaches its landing.
  if (!to) {
    (this->*then)();
    co_return;
  }
  eng::Tweens::Move(gameObject(), to->position(), duration).SetEase(ease).OnComplete([this, then] { (this->*then)(); });
}

void AnimateObject::OutComplete() {
  eng::GameObject* self = gameObject();
  // Snaps to where the lift point stands now; the tween aimed at where it stood when the leg
  // began.
  if (eng::GameObject* lift = targetTr.get()) self->SetPosition(lift->position());
  GlobalVariables* g = Hub();
  eng::GameObject* slot = g ? g->shelfParent.get() : nullptr;
  if (!slot) {
    eng::Log::Error("AnimateObject " + self->name + ": no shelf slot to fly to; it lands where it is");
    Land();
    return;
  }
  // The parent changes first because the rotation set and tweened below is local, that is,
  // relative to the slot.
  self->SetParent(slot->self(), true);
  self->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  eng::Tweens::LocalRotate(self, glm::vec3(0.0f), kDropSeconds).SetEase(eng::Ease::Linear);
  MoveToSlot();
}

void AnimateObject::MoveToSlot() {
  GlobalVariables* g = Hub();
  // Without a hub the leg gets an empty handle and goes on to OnTweenComplete after its short
  // wait.
  StartRoutine(Leg(g ? g->shelfParent : eng::ObjRef(), kDropSeconds, eng::Ease::OutBounce, &AnimateObject::OnTweenComplete));
}

// Once flying_ is down, destroying this model later no longer touches itemLerp, which may by then
// belong to another model's flight.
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

void AnimateObject::MoveToScan() {
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  const eng::GameObject* end =
      shop && !shop->EndCheckoutSlots.empty() ? shop->EndCheckoutSlots.front().get() : nullptr;
  if (!end) {
    eng::Log::Error("AnimateObject " + gameObject()->name + ": no end of the checkout; the scan is booked where it lies");
    Complete();
    return;
  }
  eng::Tweens::Move(gameObject(), end->position(), kScanSeconds).SetEase(eng::Ease::InSine).OnComplete([this] { Complete(); });
}

void AnimateObject::Complete() { StartRoutine(ScanComplete()); }

void AnimateObject::OnDestroy() {
  if (flying_) Land();
}

const eng::MethodTable* AnimateObject::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(AnimateObject, MoveTo), ENG_METHOD(AnimateObject, OutComplete),
                                      ENG_METHOD(AnimateObject, OnTweenComplete), ENG_METHOD(AnimateObject, MoveToScan)};
  return &table;
}
