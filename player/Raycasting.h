#pragma once
// The look-ray: one ray a frame from the player's camera. By the layer of what it hits and the
// hubs' flags it shows or hides the HUD's context buttons and binds each shown button to the
// aimed object's operation. It also keeps the last hit, which the ghosts and the box drop follow.
//
// A button runs what the last completed frame bound, and each bound listener tests its
// condition again when pressed, so a flag that changed in between refuses the press.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit.h"
#include "player/AimKind.h"

namespace eng {
class Button;
}  // namespace eng

class Raycasting : public eng::Behaviour<Raycasting> {
 public:
  // Layers the look-ray tells apart.
  static constexpr int kStockBox = 6;
  static constexpr int kBuildableFloor = 7;
  static constexpr int kShelfBar = 8;
  static constexpr int kShelfUnit = 11;
  static constexpr int kFurnitureBox = 12;
  static constexpr int kPriceTag = 13;
  static constexpr int kNonBuildable = 14;
  static constexpr int kInteractable = 15;
  static constexpr int kSideCashier = 18;
  static constexpr int kVendingMachine = 19;
  // Objects on this layer are not seen by the look-ray (the carried box, for one).
  static constexpr int kIgnoreRaycast = 2;
  static constexpr uint32_t kRayMask = ~(1u << kIgnoreRaycast);
  static constexpr float kReach = 5.0f;
  static constexpr float kBuildReach = 10.0f;
  static constexpr const char* kEraser = "Eraser";

  // One entry per layer; see AimKind.
  static std::array<AimKind, 32> kinds;

  // The last frame's hit. After a frame without a hit it holds no collider and keeps the last
  // point, so no reader ever uses the origin.
  static eng::RaycastHit hit;
  // The stock box that pick-up and drop are bound to (while a box is carried: the carried box).
  static eng::Ref<eng::Component> boxDataHolder;

  eng::ObjRef cameraRaycast;
  eng::Ref<eng::Component> lastHitShelfData;       // the bar whose fill prompt is shown
  eng::Ref<eng::Component> lastHitForbiddenShelf;  // the bar whose erase prompt is shown
  eng::Ref<eng::Animator> priceAnimator;           // the animator of the price tag aimed at last
  float distanceRay = kReach;

  void Start() override;
  void Update() override;
  // Cashier mode switches the look-ray off: nothing of it may stay pressable then.
  void OnDisable() override;

 private:
  void NoHit();
  void InteractBlock(eng::GameObject& obj, int layer);
  bool EraseBlock(eng::GameObject& obj, int layer);  // false: the frame's work ends here
  void PriceTagBlock(eng::GameObject& obj, int layer);
  void DestroyBlock(eng::GameObject& obj, int layer);
  void MoveBlock(eng::GameObject& obj, int layer);
  void UnpackBlock(eng::GameObject& obj, int layer);
  void FillBlock(eng::GameObject& obj, int layer);
  void PickUpBlock(eng::GameObject& obj, int layer);
  void ShowDropWhileCarried();
  void BindPickUpAndDrop(eng::Component& box);
  void BindDrop(eng::Component& box);
  void ForgetFillBar(bool bothPrompts);
  void ForgetEraseBar(bool bothPrompts);
  void SwitchOffPriceAnimator();
  // Shows `shown` with `button` bound to op on target while the aim stays on the layer and ok()
  // holds; without a target or an op the button is hidden and unbound.
  void Offer(const eng::ObjRef& shown, const eng::Ref<eng::Button>& button, eng::Component* target, int layer,
             bool (*ok)(), const std::function<void(eng::Component&)>& op);
  void Bind(eng::Button* button, eng::Component& target, std::function<bool()> gate,
            const std::function<void(eng::Component&)>& op);
};
