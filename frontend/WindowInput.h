#pragma once
// Turns SDL's touch, mouse and keyboard events into the engine's input: pointer events for the
// UI model, the on-screen joystick and look area for the virtual axes, and virtual keys.
//
// A pointer that starts on the HUD belongs to the UI until it lifts; others go to the touch
// controls. The right mouse button looks from anywhere. Keys press the virtual key of their
// name without spaces ("LeftShift", "Space", "C", "Z", ...), and left Shift, Space, C, X and Z
// also the player's keys (PlayerKeys.h) that the HUD buttons press; while a text field has the
// focus, the keyboard types into it instead.
#include <cstdint>
#include <optional>
#include <string>

#include <SDL.h>

#include "frontend/TouchControls.h"
#include "frontend/UiDrawer.h"
#include "frontend/UiScale.h"

namespace fe {

class WindowInput {
 public:
  // Look drags in reference pixels become "Mouse X" / "Mouse Y" at this factor.
  static constexpr float kLookScale = 0.1f;

  void Begin(SDL_Window* window, int drawableW, int drawableH);
  void Handle(const SDL_Event& e);
  // Writes the axes for the coming frame.
  void Apply();

  const TouchControls& controls() const { return controls_; }
  PointerView pointerView() const;

  // The virtual key a keyboard key presses ("" for keys without a name).
  static std::string KeyName(SDL_Keycode key);
  // The player's key a desktop key also presses, as the HUD buttons would: left Shift "Run",
  // Space "Jump", C "Crouch", X "Stand", Z "Crawl" ("" for other keys).
  static std::string ActionKey(SDL_Keycode key);

 private:
  glm::vec2 MousePixels(int x, int y) const;
  void Down(int64_t id, glm::vec2 px, bool lookOnly);
  void Move(int64_t id, glm::vec2 px);
  void Up(int64_t id, glm::vec2 px);
  void Key(const SDL_KeyboardEvent& k, bool down);
  glm::vec2 KeyboardMove() const;

  TouchControls controls_;
  UiScale scale_;
  SDL_Window* window_ = nullptr;
  int w_ = 1, h_ = 1;
  std::optional<int64_t> uiPointer_;  // the one pointer the UI model follows
  glm::vec2 uiAt_{0.0f};
  bool hover_ = false;
  glm::vec2 hoverAt_{0.0f};
  int textInput_ = -1;  // unknown until the first frame
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace fe
