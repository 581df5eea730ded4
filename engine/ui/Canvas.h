#pragma once
// The root of a screen-space UI tree. It covers the reference screen; canvases draw in
// ascending sortOrder (ties: creation order), each tree depth-first with later siblings on top.
#include "engine/core/Component.h"

namespace eng {

class Canvas : public Behaviour<Canvas> {
 public:
  int sortOrder = 0;

  void Awake() override;  // joins the UI module's lists
};

}  // namespace eng
