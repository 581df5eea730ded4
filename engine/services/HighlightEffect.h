#pragma once
// The object-highlight effect: a flag (and a named profile) that the renderer reads to draw an
// outline or glow on the object and its children. Switching the component off hides the
// highlight without losing the flag.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class HighlightEffect : public Behaviour<HighlightEffect> {
 public:
  std::string profile;  // a look chosen by content
  bool highlighted = false;

  void SetHighlighted(bool on) { highlighted = on; }
  // What the renderer draws.
  bool IsShown() const { return highlighted && isActiveAndEnabled(); }
};

}  // namespace eng
