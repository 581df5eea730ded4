#pragma once
// A button. Listeners wired by the scene stay when code calls onClick.RemoveAllListeners().
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Behaviour<Button, Selectable> {
 public:
  UiEvent<> onClick;

  void OnPointerClick() override { onClick.Invoke(); }
};

}  // namespace eng
