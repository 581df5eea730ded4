#pragma once
// Placement of a UI element inside its parent's rectangle, in reference units (1920 x 1080,
// y down). Anchors are fractions of the parent (0,0 top-left, 1,1 bottom-right); the anchored
// position is the offset of the pivot from the anchor point and is stored in the object's
// localPosition (x, y), so position tweens move UI elements too. The object's localScale scales
// the element about its pivot (a pop from scale 0 is not clickable until it has grown).
// An element without a RectTransform fills its parent.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform : public Behaviour<RectTransform> {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  // Size beyond the anchors' span: with equal anchors, the element's size.
  glm::vec2 sizeDelta{100.0f, 100.0f};

  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);

  // Convenience set-ups.
  void Stretch();  // fill the parent
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);  // a fixed-size element

  // The element's rectangle on the reference screen, scales of the chain applied.
  Rect ScreenRect() const;
  // The rectangle of any UI object (its RectTransform's, else its parent's).
  static Rect ScreenRectOf(const GameObject* obj);
};

}  // namespace eng
