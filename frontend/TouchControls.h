#pragma once
// The on-screen controls of a phone: a movement joystick at the lower left and a look area on
// the right half. Pointers are fingers or mouse buttons, in window pixels; the window passes
// only those the HUD did not take.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace fe {

class TouchControls {
 public:
  // Reference-resolution pixels (1080 high); scaled with the HUD.
  static constexpr float kBaseRadius = 120.0f;
  static constexpr float kBaseInset = 250.0f;  // from the left and bottom edges to the centre
  static constexpr float kGrabRadius = 1.8f;   // times the base radius

  void SetViewport(float width, float height, float uiScale);

  // `lookOnly` pointers (the right mouse button) look wherever they start. True when taken.
  bool PointerDown(int64_t id, glm::vec2 at, bool lookOnly = false);
  void PointerMove(int64_t id, glm::vec2 at);
  void PointerUp(int64_t id);
  void ReleaseAll();

  // Stick deflection: x right, y forward, length at most 1.
  glm::vec2 Move() const;
  // Look drag since the last call, in reference pixels: x right, y up.
  glm::vec2 TakeLook();

  // For drawing, in window pixels.
  glm::vec2 baseCentre() const;
  float baseRadius() const { return kBaseRadius * scale_; }
  glm::vec2 knob() const { return baseCentre() + Move() * glm::vec2(1, -1) * baseRadius(); }
  bool stickHeld() const { return stick_.has_value(); }
  bool looking() const { return look_.has_value(); }
  float width() const { return width_; }

 private:
  struct Grab {
    int64_t id;
    glm::vec2 last;
  };
  float width_ = 1280, height_ = 720, scale_ = 720.0f / 1080.0f;
  std::optional<Grab> stick_, look_;
  glm::vec2 stickAt_{0};
  glm::vec2 lookSum_{0};
};

}  // namespace fe
