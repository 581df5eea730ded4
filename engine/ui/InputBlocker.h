#pragma once
// Swallows every pointer event on its rectangle (the whole parent when the object has no
// RectTransform) for whatever is drawn beneath it, while its object is shown.
#include "engine/core/Component.h"

namespace eng {

class InputBlocker : public Behaviour<InputBlocker> {};

}  // namespace eng
