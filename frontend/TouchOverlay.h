#pragma once
// Draws the on-screen joystick (its base and knob) over the 3-D view, under the HUD.
#include <imgui.h>

#include "frontend/TouchControls.h"

namespace fe {

void DrawTouchControls(ImDrawList* dl, const TouchControls& controls);

}  // namespace fe
