/*
 * Paints the joystick from the state TouchControls reports, with the base under the knob and both
 * more opaque while the stick is held.
 */
#include "frontend/TouchOverlay.h"

#include <algorithm>

namespace fe {

void DrawTouchControls(ImDrawList* dl, const TouchControls& t) {
  const glm::vec2 c = t.baseCentre();
  const float r = t.baseRadius();
  const int a = t.stickHeld() ? 110 : 60;
  dl->AddCircleFilled({c.x, c.y}, r, IM_COL32(20, 20, 20, a), 48);
  dl->AddCircle({c.x, c.y}, r, IM_COL32(255, 255, 255, a + 60), 48, std::max(1.5f, r * 0.03f));
  const glm::vec2 k = t.knob();
  dl->AddCircleFilled({k.x, k.y}, r * 0.42f, IM_COL32(235, 235, 235, t.stickHeld() ? 220 : 150), 32);
}

}  // namespace fe
