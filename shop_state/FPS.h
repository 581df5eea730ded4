#pragma once
// The window's frame-rate target: 60 unless the player chose another ("TargetFrameRate").
#include <array>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Text;
}

class FPS : public eng::Behaviour<FPS> {
 public:
  static inline const std::string kKey = "TargetFrameRate";
  static constexpr int kDefault = 60;
  static constexpr std::array<int, 2> kChoices = {30, 60};

  eng::Ref<eng::Text> caption;  // the frame-rate button's label

  void Start() override;
  void NextTarget();  // the frame-rate button: steps through the choices
  static int Current();
  const eng::MethodTable* Methods() const override;

 private:
  void Apply(int fps);
};
