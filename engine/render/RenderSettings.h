#pragma once
// Settings of the render pipeline that the game may change at run time.
#include "engine/core/Color.h"
#include "engine/core/Engine.h"

namespace eng {

class RenderSettings : public Module {
 public:
  static constexpr float kMinScale = 0.25f;
  static constexpr float kMaxScale = 2.0f;

  // The 3-D view is drawn at this fraction of the window's pixels, then stretched to fit.
  float renderScale() const { return renderScale_; }
  void SetRenderScale(float s);  // clamped to [kMinScale, kMaxScale]

  Color clearColor{0.55f, 0.70f, 0.85f, 1.0f};

  static RenderSettings& Get() { return Engine::Get().Get<RenderSettings>(); }

 private:
  float renderScale_ = 1.0f;
};

}  // namespace eng
