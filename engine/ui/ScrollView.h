#pragma once
// A scrolling viewport: its own rectangle clips what is drawn and clicked of its content. The
// content object (usually a child with a ContentList, anchored at the top-left) is moved by
// the scroll offset, which stays within what the content's size allows.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class ScrollView : public Behaviour<ScrollView> {
 public:
  ObjRef content;
  bool vertical = true;
  bool horizontal = false;

  glm::vec2 offset() const { return offset_; }  // how far the content is scrolled (>= 0)
  void ScrollBy(glm::vec2 delta);                // a drag of delta moves the content with it
  void SetOffset(glm::vec2 o);
  // 0 = top (left), 1 = bottom (right).
  void SetNormalizedPosition(float t);
  glm::vec2 MaxOffset() const;

  // Creates a content child anchored at the top-left that spans the view's width and holds a
  // vertical ContentList. Returns the content object.
  GameObject* MakeContent(const char* name = "Content");

  // Clamps the offset and places the content; the UI module calls it each frame.
  void Apply();
  void Awake() override;  // joins the UI module's lists

 private:
  glm::vec2 offset_{0.0f};
};

}  // namespace eng
