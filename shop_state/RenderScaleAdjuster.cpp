/*
 * Applies the saved render scale at start, even without a slider, then keeps pipeline and settings
 * in step with the slider's changes.
 */
#include "shop_state/RenderScaleAdjuster.h"

#include <cmath>

#include "engine/render/RenderSettings.h"
#include "shop_state/SavedSettings.h"

void RenderScaleAdjuster::Start() {
  eng::RenderSettings& pipeline = eng::RenderSettings::Get();
  if (settings::Has(kKey)) pipeline.SetRenderScale(settings::Load<float>(kKey, pipeline.renderScale()));
  eng::Slider* s = slider.get();
  if (!s) return;
  // Shown first, so the initial value does not come back as a change.
  s->SetValue(pipeline.renderScale());
  listener_ = s->onValueChanged.AddListener([this](float v) { OnSliderValueChanged(v); }, this);
  // OnDestroy must remove the listener from this same slider, even if the public field has been
  // rewired since.
  subscribed_ = slider;
}

void RenderScaleAdjuster::OnDestroy() {
  if (eng::Slider* s = subscribed_.get()) s->onValueChanged.RemoveListener(listener_);
  subscribed_.reset();
}

void RenderScaleAdjuster::OnSliderValueChanged(float value) {
  if (!std::isfinite(value)) return;
  eng::RenderSettings& pipeline = eng::RenderSettings::Get();
  pipeline.SetRenderScale(value);
  // Stores the scale the pipeline reports after the set, which may differ from the slider's raw
  // value.
  settings::Save(kKey, pipeline.renderScale());
}
