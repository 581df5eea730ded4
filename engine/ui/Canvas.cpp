/*
 * Registers the canvas with the UI module when it awakes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiModule.h"

namespace eng {

void Canvas::Awake() { Engine::Get().Get<UiModule>().Track(this); }

}  // namespace eng
