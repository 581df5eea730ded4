#pragma once
// Draws the UI model: every shown UI object in the model's draw order, its image (colour, fill),
// text (rich-text colours, bold, sizes), slider, input field and scroll bar, clipped by the
// scroll views around it and faded by the CanvasGroups above it. Buttons tint while pressed,
// hovered or not interactable. An image draws as its sprite names: an item's picture (ItemIcons),
// a selected mark ("tab_active", "tool_held": a frame in the image's colour), nothing for an
// unselected mark ("tab_inactive", "tool_idle"), else a plain rectangle in its colour.
#include <imgui.h>

#include "engine/core/Handle.h"
#include "frontend/ImGuiLayer.h"
#include "frontend/UiScale.h"

namespace fe {

struct PointerView {
  eng::ObjRef pressed;  // the widget's object under a held pointer
  bool hovering = false;
  glm::vec2 hover{0.0f};  // reference units
};

class ItemIcons;

void DrawUi(ImDrawList* dl, const Fonts& fonts, const UiScale& scale, const PointerView& pointer, double realtime,
            const ItemIcons* icons = nullptr);

}  // namespace fe
