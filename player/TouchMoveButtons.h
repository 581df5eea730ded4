#pragma once
// The HUD's buttons for the moves a phone has no keys for: the run toggle, jump, and a stance
// button that steps stand, crouch, crawl and back to stand. Each tap presses the virtual key the
// keyboard presses, so the controller's own rules hold (the toggle only while moving, nothing
// in the air). The stance button names the stance its next tap goes to; the run button is lit
// while running is on.
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class FPK_PlayerControllerDemo;

class TouchMoveButtons : public eng::Behaviour<TouchMoveButtons> {
 public:
  eng::Ref<FPK_PlayerControllerDemo> controller;
  eng::Ref<eng::Image> runImage;
  eng::Ref<eng::Text> stanceCaption;
  eng::Color runOff = eng::Color::White();
  eng::Color runOn = eng::Color::White();

  void PressRun();
  void PressJump();
  void PressStance();  // the key of the stance after the one last asked for

  void Update() override;

 private:
  static void Tap(std::string_view key);
};
