#pragma once
// A drawn rectangle: a panel, an icon, a bar. Sprites are named; the window maps names to
// textures (an unknown or empty name draws a plain rectangle in the colour).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class Image : public Behaviour<Image> {
 public:
  enum class Fill { None, Horizontal, Vertical };

  std::string sprite;
  Color color = Color::White();
  Fill fill = Fill::None;  // with a fill, only fillAmount of the rectangle is drawn (from left/bottom)
  // Swallows clicks on its rectangle for what lies beneath it (off by default: panels behind
  // buttons should not eat their clicks; an InputBlocker is the explicit way).
  bool raycastTarget = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; a non-number reads 0, as CanvasGroup's alpha does.
  void SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace eng
