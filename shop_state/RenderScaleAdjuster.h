#pragma once
// The graphics slider: the render pipeline's render scale. The pipeline keeps it for the run; the
// setting "RenderScale" brings it back in the next run.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

class RenderScaleAdjuster : public eng::Behaviour<RenderScaleAdjuster> {
 public:
  static inline const std::string kKey = "RenderScale";

  eng::Ref<eng::Slider> slider;

  void Start() override;
  void OnDestroy() override;
  void OnSliderValueChanged(float value);

 private:
  eng::Ref<eng::Slider> subscribed_;
  uint64_t listener_ = 0;
};
