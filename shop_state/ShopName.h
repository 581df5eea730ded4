#pragma once
// The new-game name panel: the start credit on its first frame, and the confirm button that
// names the shop.
#include "engine/core/Engine.h"

namespace eng {
class InputField;
class Button;
}  // namespace eng

class ShopName : public eng::Behaviour<ShopName> {
 public:
  static constexpr float kStartCredit = 700.0f;

  eng::Ref<eng::InputField> ShopNameField;
  eng::Ref<eng::Button> ReTutorial;
  bool tutorial = false;  // off on the new-game panel

  void Start() override;
  void SetShopName();
  const eng::MethodTable* Methods() const override;
};
