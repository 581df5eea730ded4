/*
 * Keeps axis values and key states by name for the game to read. Writers set lasting axis values,
 * add one-frame deltas and press or release keys; LateFrame then drops the deltas and key edges
 * but leaves axis values and held keys as they are.
 */
#include "engine/input/TouchInput.h"

namespace eng {

void TouchInput::LateFrame() {
  deltas_.clear();
  for (auto& [name, k] : keys_) k.down = k.up = false;
}

void TouchInput::SetAxis(std::string_view name, float value) {
  auto it = values_.find(name);
  if (it == values_.end()) values_.emplace(std::string(name), value);
  else it->second = value;
}

void TouchInput::AddAxisDelta(std::string_view name, float delta) {
  auto it = deltas_.find(name);
  if (it == deltas_.end()) deltas_.emplace(std::string(name), delta);
  else it->second += delta;
}

float TouchInput::Axis(std::string_view name) const {
  float v = 0.0f;
  if (auto it = values_.find(name); it != values_.end()) v += it->second;
  if (auto it = deltas_.find(name); it != deltas_.end()) v += it->second;
  return v;
}

void TouchInput::Press(std::string_view key) {
  auto it = keys_.find(key);
  if (it == keys_.end()) it = keys_.emplace(std::string(key), KeyState{}).first;
  // A repeated press of a held key makes no second down edge.
  if (!it->second.held) it->second.down = true;
  it->second.held = true;
}

void TouchInput::Release(std::string_view key) {
  auto it = keys_.find(key);
  // Releasing a key that is not held makes no up edge.
  if (it == keys_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.up = true;
}

const TouchInput::KeyState* TouchInput::FindKey(std::string_view key) const {
  auto it = keys_.find(key);
  return it == keys_.end() ? nullptr : &it->second;
}

bool TouchInput::Held(std::string_view key) const {
  const KeyState* k = FindKey(key);
  return k && k->held;
}
bool TouchInput::Down(std::string_view key) const {
  const KeyState* k = FindKey(key);
  return k && k->down;
}
bool TouchInput::Up(std::string_view key) const {
  const KeyState* k = FindKey(key);
  return k && k->up;
}

void TouchInput::ClearAll() {
  values_.clear();
  deltas_.clear();
  for (auto& [name, k] : keys_) {
    // Held keys are released with an up edge, not erased, so code waiting for the release still
    // sees it.
    if (k.held) k.up = true;
    k.held = false;
  }
}

}  // namespace eng
