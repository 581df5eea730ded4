#pragma once
// How a customer reaches for an item, told by the height of its middle point over the item. The
// bands meet, so every height has a pick and no sold item is left standing on its slot.
namespace customers {

struct Pick {
  const char* state;  // the animator state
  float grab;         // seconds until the item is in the hand
  float stow;         // seconds more until it lies in the basket
};

// d: the height of the body's middle point minus the item's, in metres.
inline Pick PickFor(float d) {
  if (d > 0.4f && d <= 1.0f) return {"LowPick", 1.1f, 1.5f};
  if (d < -0.5f) return {"HighPick", 1.0f, 0.4f};
  return {"MiddlePick", 0.2f, 1.6f};  // also above 1.0 m and for a non-number
}

}  // namespace customers
