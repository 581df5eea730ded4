#pragma once
// Maps the UI model's reference screen (1920 x 1080, y down) onto the window. Rectangles stretch
// with the window on each axis, so every element sits and takes the pointer where the model
// puts it; text and round things use the smaller of the two factors and keep their shape.
#include <algorithm>

#include <glm/glm.hpp>
#include <imgui.h>

#include "engine/ui/Rect.h"

namespace fe {

struct UiScale {
  float sx = 1.0f, sy = 1.0f;

  static UiScale ForWindow(int w, int h) {
    return {static_cast<float>(w) / eng::kReferenceWidth, static_cast<float>(h) / eng::kReferenceHeight};
  }
  float uniform() const { return std::min(sx, sy); }
  ImVec2 ToPixels(glm::vec2 p) const { return {p.x * sx, p.y * sy}; }
  glm::vec2 ToReference(glm::vec2 px) const { return {px.x / sx, px.y / sy}; }
  ImVec2 Min(const eng::Rect& r) const { return {r.x * sx, r.y * sy}; }
  ImVec2 Max(const eng::Rect& r) const { return {(r.x + r.w) * sx, (r.y + r.h) * sy}; }
};

}  // namespace fe
