/*
 * Maps a pointer position to a value inside a range. Setters and drags end in Set, which stores
 * the clamped value and notifies only on a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
  // std::clamp would let NaN through, and NaN never equals value_, so each set would notify.
  if (std::isnan(v)) v = min_;
  // std::clamp needs its bounds in order; this also allows min_ above max_.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float nv = Clamp(v);
  if (nv == value_) return;
  value_ = nv;
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_)); }

void Slider::OnPointerDrag(glm::vec2 pos) {
  const Rect r = RectTransform::ScreenRectOf(gameObject());
  // Avoids dividing by a zero width.
  if (r.w <= 0.0f) return;
  SetNormalizedValue((pos.x - r.x) / r.w);
}

}  // namespace eng
