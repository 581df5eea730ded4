#pragma once
// The flight of an item model from its stock-box slot onto a shelf slot: it rises to the box
// slot's lift point, drops onto the slot held in GlobalVariables::shelfParent, lands (a sound and
// a dust puff) and grows to full size. GlobalVariables::itemLerp is set from "MoveTo" to the
// landing, so the shelf fill moves one item at a time. A scanned checkout item flies to the end
// of the counter instead, and its scan is booked when it lands there.
#include "engine/core/Engine.h"

namespace eng {
class BoxCollider;
}  // namespace eng

class AnimateObject : public eng::Behaviour<AnimateObject> {
 public:
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kDropSeconds = 0.4f;
  static constexpr float kGrowSeconds = 0.4f;
  static constexpr float kScanSeconds = 0.7f;

  eng::ObjRef targetTr;  // the lift point of the current flight
  eng::Ref<eng::BoxCollider> boxCollider;
  bool sellNotFinished = false;

  // Reached by the message "MoveTo" from the shelf fill.
  void MoveTo();
  void OutComplete();
  void MoveToSlot();
  void OnTweenComplete();
  // The scan: to ShopVariable::EndCheckoutSlots[0], then the booking.
  void MoveToScan();
  void Complete();
  eng::Routine ScanComplete();

  void Start() override;
  // A model destroyed in flight (its slot erased) must not leave the fill waiting for ever.
  void OnDestroy() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine Leg(eng::ObjRef target, float duration, eng::Ease ease, void (AnimateObject::*then)());
  void Land();
  bool flying_ = false;  // this model set itemLerp and has not landed
};
