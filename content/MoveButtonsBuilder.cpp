// The touch buttons for run, jump and stance ("RunButton", "JumpButton", "StanceButton"), in a
// cluster at the lower right, under the right thumb but left of the context buttons' column and
// clear of the centre. Each is at least 110 x 130 reference px, so at the smallest window the
// HUD supports (800 x 360, scaled per axis) it is still 40 px a side.
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "player/TouchMoveButtons.h"
#include "shop_state/GlobalVariables.h"

namespace content {

namespace {
constexpr glm::vec2 kLowerRight{1.0f, 1.0f};
constexpr glm::vec2 kSize{140.0f, 140.0f};
const eng::Color kFace{0.2f, 0.25f, 0.34f, 0.9f};
const eng::Color kRunOn{0.93f, 0.55f, 0.12f, 0.92f};

eng::Button* MoveButton(eng::GameObject* hud, const char* name, const char* caption, glm::vec2 pos) {
  eng::Button* b = AddButton(hud, name, caption, kLowerRight, pos, kSize);
  b->gameObject()->GetComponent<eng::Image>()->color = kFace;
  return b;
}
}  // namespace

void BuildMoveButtons(ShopScene& s) {
  eng::GameObject* hud = s.hud.root;
  // Jump lowest and nearest the thumb; stance above it; run to its left.
  eng::Button* jump = MoveButton(hud, "JumpButton", "Jump", {-435.0f, -155.0f});
  eng::Button* stance = MoveButton(hud, "StanceButton", "Crouch", {-435.0f, -315.0f});
  eng::Button* run = MoveButton(hud, "RunButton", "Run", {-595.0f, -155.0f});

  auto* buttons = hud->AddComponent<TouchMoveButtons>();
  buttons->controller = s.globals->playerController;
  buttons->runImage = run->gameObject()->GetComponent<eng::Image>();
  buttons->stanceCaption = stance->gameObject()->children().front()->GetComponent<eng::Text>();
  buttons->runOff = kFace;
  buttons->runOn = kRunOn;
  const eng::Ref<TouchMoveButtons> ref(buttons);
  run->onClick.AddPersistentListener([ref] { if (ref) ref->PressRun(); }, buttons);
  jump->onClick.AddPersistentListener([ref] { if (ref) ref->PressJump(); }, buttons);
  stance->onClick.AddPersistentListener([ref] { if (ref) ref->PressStance(); }, buttons);
}

}  // namespace content
