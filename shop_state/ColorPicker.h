#pragma once
// The colour panel: three sliders recolour the shop live. While it shows, the HUD, the touch
// controls and the computer's screen are hidden; closing it brings back exactly those it hid and
// saves the colour as "ShopColor".
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

namespace eng {
class MeshRenderer;
}

class ColorPicker : public eng::Behaviour<ColorPicker> {
 public:
  eng::Ref<eng::Slider> redSlider;
  eng::Ref<eng::Slider> greenSlider;
  eng::Ref<eng::Slider> blueSlider;
  std::vector<eng::Ref<eng::MeshRenderer>> playerMaterial;  // the surfaces that wear the shop colour

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateColor();
  void UpdateMaterialColor(const eng::Color& color);

 private:
  std::vector<eng::ObjRef> hidden_;  // what the panel hid when it opened
  bool bound_ = false;
};
