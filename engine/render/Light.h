#pragma once
// The scene's sun: a directional light shining along its object's +Z, plus the ambient light
// that fills the shadows. The first active light found is the one used.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class Light : public Behaviour<Light> {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
  Color ambient{0.35f, 0.37f, 0.42f, 1.0f};
  bool shadows = true;

  static Light* Current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
