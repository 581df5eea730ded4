#pragma once
// Draws every shown WorldText at its projected point, over the 3-D view and under the HUD.
#include <imgui.h>

#include "frontend/ImGuiLayer.h"
#include "frontend/SceneRenderer.h"

namespace fe {

void DrawWorldTexts(ImDrawList* dl, const Fonts& fonts, const SceneRenderer& scene, int w, int h);

}  // namespace fe
