#pragma once
// Marks a screen that takes the whole game while it is shown: the UI module blocks the game's
// axes and keys under it (TouchInput), and the back key (the window's Esc) presses its close
// button. A screen without a close button (the name panel) stays until its own control closes it.
// The screen's rectangle should cover the reference screen and take every touch on it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class Button;

class ModalScreen : public Behaviour<ModalScreen> {
 public:
  Ref<Button> closeButton;

  void Awake() override;  // tracked by the UI module, which asks for a shown one every frame
};

}  // namespace eng
