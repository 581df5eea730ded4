#pragma once
// A horizontal slider over [minValue, maxValue]. Every set clamps (and rounds with
// wholeNumbers); onValueChanged fires only when the stored value really changes.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider : public Behaviour<Slider, Selectable> {
 public:
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  // Changing the range or the rounding re-clamps the value (and notifies if it moved).
  void SetRange(float min, float max);
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  // Dragging: the pointer's x across the slider's rectangle.
  void OnPointerDown(glm::vec2 pos) override { OnPointerDrag(pos); }
  void OnPointerDrag(glm::vec2 pos) override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  float min_ = 0.0f, max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
};

}  // namespace eng
