#pragma once
// The touch-control layer: virtual axes and virtual keys that the window's on-screen controls
// (and tests) write and the game reads.
//
// Axes: SetAxis holds a value until changed (a joystick: "Horizontal", "Vertical");
// AddAxisDelta adds to this frame only (a look drag: "Mouse X", "Mouse Y") and is cleared at the
// end of the frame. GetAxis returns the sum. Unknown axes read 0.
//
// Keys have free names ("Jump", "Run", "Crouch", ...). PressKey / ReleaseKey set the held state
// and the pressed-this-frame / released-this-frame edges; edges written before a frame or during
// its input step are seen by that whole frame and cleared at its end. A press and release
// between two frames shows both edges in the next frame.
//
// While a modal screen is up (the UI module sets `blocked` at each frame's input step), the
// shorthands that the game reads see every axis at 0 and no key; the held state goes on
// underneath, so a key released meanwhile is not left stuck.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace eng {

class TouchInput : public Module {
 public:
  int Order() const override { return 1000; }  // clears edges after every other late step

  // Whether the on-screen stick and look area are shown and take touches; a scene's TouchRig
  // hides them with itself (the colour panel, the cashier view).
  bool controlsShown = true;
  // Whether the movement stick is among them; the cashier view hides it (a TouchStick) and
  // keeps the look, which then takes a touch anywhere.
  bool stickShown = true;
  void LateFrame() override;

  void SetAxis(std::string_view name, float value);
  void AddAxisDelta(std::string_view name, float delta);
  float Axis(std::string_view name) const;

  void Press(std::string_view key);
  void Release(std::string_view key);
  bool Held(std::string_view key) const;
  bool Down(std::string_view key) const;  // pressed this frame
  bool Up(std::string_view key) const;    // released this frame

  void ClearAll();  // everything to rest (the window losing focus)

  void SetBlocked(bool b) { blocked_ = b; }
  bool blocked() const { return blocked_; }

  // Shorthands on the current engine, as the game reads them.
  static TouchInput& Get() { return Engine::Get().Get<TouchInput>(); }
  static float GetAxis(std::string_view name) { return Get().blocked_ ? 0.0f : Get().Axis(name); }
  static bool GetKey(std::string_view key) { return !Get().blocked_ && Get().Held(key); }
  static bool GetKeyDown(std::string_view key) { return !Get().blocked_ && Get().Down(key); }
  static bool GetKeyUp(std::string_view key) { return !Get().blocked_ && Get().Up(key); }

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  const KeyState* FindKey(std::string_view key) const;
  std::map<std::string, float, std::less<>> values_;
  std::map<std::string, float, std::less<>> deltas_;
  std::map<std::string, KeyState, std::less<>> keys_;
  bool blocked_ = false;
};

}  // namespace eng
