#pragma once
// The base of widgets that take the pointer (buttons, sliders, input fields). Shown is the
// object's activity; interactable is a separate switch: a shown, non-interactable widget still
// takes (and swallows) the pointer but does nothing with it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Selectable : public Component {
 public:
  bool interactable = true;

  // Shown, switched on and interactable.
  bool IsInteractable() const { return interactable && isActiveAndEnabled() && !IsDestroyed(); }

  // Pointer hooks, called by the UI module only while IsInteractable().
  virtual void OnPointerDown(glm::vec2 /*pos*/) {}
  virtual void OnPointerDrag(glm::vec2 /*pos*/) {}
  // A press released over the same widget.
  virtual void OnPointerClick() {}

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
};

}  // namespace eng
