#pragma once
// The basket button: opens and closes the basket view. While the basket holds a line, its empty
// and order buttons are shown.
#include "engine/core/Engine.h"

namespace eng {
class Button;
}
class UpdateTotalBalance;

class ButtonDisabler : public eng::Behaviour<ButtonDisabler> {
 public:
  eng::Ref<eng::Button> myButton;
  bool switching = false;  // the basket view is open
  eng::ObjRef basketScrollView;
  eng::ObjRef emptyBasket;
  eng::ObjRef orderItem;
  eng::Ref<UpdateTotalBalance> updaterSpawner;

  void Enabler();

  void Start() override;
  void Update() override;
  const eng::MethodTable* Methods() const override;
};
