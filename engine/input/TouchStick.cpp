#include "engine/input/TouchStick.h"

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"

namespace eng {

void TouchStick::OnEnable() { TouchInput::Get().stickShown = true; }

// Torn down with its scene, it leaves the stick as a scene without one has it.
void TouchStick::OnDisable() { TouchInput::Get().stickShown = gameObject()->IsDestroyed(); }

}  // namespace eng
