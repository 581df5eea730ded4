#include "engine/input/TouchRig.h"

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"

namespace eng {

void TouchRig::OnEnable() { TouchInput::Get().controlsShown = true; }

// Torn down with its scene, it leaves the controls as a scene without a rig has them.
void TouchRig::OnDisable() { TouchInput::Get().controlsShown = gameObject()->IsDestroyed(); }

}  // namespace eng
