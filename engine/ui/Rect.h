#pragma once
// A rectangle in reference units: x grows right, y grows down, origin at the top-left corner of
// the reference screen.
#include <glm/glm.hpp>

namespace eng {

// A landscape phone.
inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool Contains(glm::vec2 p) const { return w > 0.0f && h > 0.0f && p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool operator==(const Rect&) const = default;
  static Rect Screen() { return {0.0f, 0.0f, kReferenceWidth, kReferenceHeight}; }
};

}  // namespace eng
