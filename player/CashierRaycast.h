#pragma once
// The cashier view's look-ray, on the cashier camera: the walking look-ray is off in cashier
// mode, so this one binds the interact button. Each frame a centre ray of kReach finds the
// interactable aimed at; the button is offered only while no tap and no scan runs. While it is
// on, the walking buttons are hidden.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
class GameObject;
}  // namespace eng

class CashierRaycast : public eng::Behaviour<CashierRaycast> {
 public:
  static constexpr float kReach = 5.0f;

  std::vector<eng::ObjRef> walkingButtons;  // hidden while the cashier view is on
  eng::ObjRef aimed;                        // what the ray hit in the last frame

  // The interactable under the ray now, or null.
  eng::GameObject* Cast() const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Offer(eng::Component* target);
};
