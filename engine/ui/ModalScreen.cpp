/*
 * Hands the modal screen to the UI module on Awake.
 */
#include "engine/ui/ModalScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiModule.h"

namespace eng {

void ModalScreen::Awake() { Engine::Get().Get<UiModule>().Track(this); }

}  // namespace eng
