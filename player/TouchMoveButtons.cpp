/*
 * Turns HUD taps into virtual key presses and reads the controller's state back each frame for the
 * run colour and the stance caption.
 */
#include "player/TouchMoveButtons.h"

#include "engine/input/TouchInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/FPK_PlayerControllerDemo.h"

// Pressed and released at once: the controller sees the press for this whole frame.
void TouchMoveButtons::Tap(std::string_view key) {
  eng::TouchInput& in = eng::TouchInput::Get();
  in.Press(key);
  in.Release(key);
}

void TouchMoveButtons::PressRun() { Tap(FPK_PlayerControllerDemo::kRunKey); }
void TouchMoveButtons::PressJump() { Tap(FPK_PlayerControllerDemo::kJumpKey); }

void TouchMoveButtons::PressStance() {
  const FPK_PlayerControllerDemo* pc = controller.get();
  if (!pc) return;
  // Steps on from the target stance, not the current pose, so a second tap during a change moves
  // one stance further.
  switch (pc->TargetStance()) {
    case eng::Stance::Crouching: Tap(pc->s_ProneKey); break;
    case eng::Stance::Crawling: Tap(pc->s_StandKey); break;
    default: Tap(pc->s_CrouchKey); break;
  }
}

void TouchMoveButtons::Update() {
  const FPK_PlayerControllerDemo* pc = controller.get();
  if (!pc) return;
  if (eng::Image* run = runImage.get()) run->color = pc->b_RunToggle ? runOn : runOff;
  if (eng::Text* caption = stanceCaption.get()) {
    // These cases must match PressStance: crouching, for example, taps the prone key and reads
    // "Crawl".
    switch (pc->TargetStance()) {
      case eng::Stance::Crouching: caption->text = "Crawl"; break;
      case eng::Stance::Crawling: caption->text = "Stand"; break;
      default: caption->text = "Crouch"; break;
    }
  }
}
