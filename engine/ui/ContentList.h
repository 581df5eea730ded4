#pragma once
// Lays out the shown children of its object, in child order, from the top-left corner:
// a column (Vertical), a row (Horizontal) or a grid filled row by row. Children get a
// RectTransform anchored at the top-left if they lack one. With fitContent the object's own
// size along the layout grows to hold them all (keep its anchors equal on that axis).
// The UI module lays out every list each frame after tweens; Layout() does it at once.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class ContentList : public Behaviour<ContentList> {
 public:
  enum class Kind { Vertical, Horizontal, Grid };

  Kind kind = Kind::Vertical;
  float spacing = 10.0f;            // between items (both axes in a grid)
  glm::vec4 padding{0.0f};          // left, top, right, bottom
  glm::vec2 cellSize{200.0f, 200.0f};  // grid cells
  int columns = 0;                  // grid: 0 fits as many as the width allows
  bool controlCrossSize = true;     // column: items take the width; row: the height
  bool fitContent = true;

  void Layout();
  void Awake() override;  // joins the UI module's lists
  glm::vec2 contentSize() const { return contentSize_; }

 private:
  glm::vec2 contentSize_{0.0f};
};

}  // namespace eng
