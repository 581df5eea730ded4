#pragma once
// Test helpers that act like a player's finger: each queues the input and runs one frame, so
// the input is dispatched at frame step 1 under the same rules (shown, interactable, blockers).
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace eng {

class UiTestDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Presses the button (or other widget) on the object; true if the press reached it.
  static bool Press(std::string_view objectName);
  static bool Press(ObjRef obj);
  // A tap at a point of the reference screen; true if a widget took it.
  static bool Tap(float x, float y);
  // Taps the field, types the text (each character through the field's filter) and, with
  // submit, presses Enter (the end-edit event). True if the field took the focus.
  static bool Type(std::string_view objectName, std::string_view text, bool submit = true);
  static bool Type(ObjRef obj, std::string_view text, bool submit = true);
  // Drags the slider's knob to a fraction of its track (0 = min, 1 = max); true if it moved.
  static bool DragSlider(std::string_view objectName, float fraction);
  static bool DragSlider(ObjRef obj, float fraction);
  // Why the last press or tap did not get through ("" when it did).
  static std::string LastReason();
};

}  // namespace eng
