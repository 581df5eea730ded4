// The store-level bar under the money label (its parent wobbles at each gain) and the level-up
// popup, hidden until a level-up shows it: a shade whose second child is the card that pops.
#include <cmath>

#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop_state/ScaleUp.h"
#include "shop_state/XPFill.h"

namespace content {

// The XPFill on the fill image gets the refs to the level label and the popup window here, so it
// needs no search by name for either.
void BuildXPBar(ShopScene& s) {
  eng::GameObject* hud = s.hud.root;
  eng::GameObject* bar = AddPanel(hud, "XPBar", {0.0f, 0.0f}, {190.0f, 145.0f}, {340.0f, 52.0f},
                                  {0.08f, 0.09f, 0.12f, 0.95f});
  auto* wobble = bar->AddComponent<eng::Animator>();
  wobble->AddState("Still", 1.0f, false);
  // Half a sine wave swells the bar and brings it back: k is 1 at t = 0, 1.08 at t = 0.5 and 1
  // again at t = 1. The cap on t keeps the sine from turning negative, which would shrink the bar
  // below its normal size.
  wobble->AddState("FillWooble", 0.35f, false).pose = [](eng::GameObject& obj, float t) {
    const float k = 1.0f + 0.08f * std::sin(3.14159265f * std::min(t, 1.0f));
    obj.SetLocalScale({k, k, 1.0f});
  };
  eng::GameObject* fillObj = AddPanel(bar, "XPFillImage", {0.5f, 0.5f}, {0.0f, 0.0f}, {332.0f, 44.0f},
                                      {0.95f, 0.75f, 0.15f, 1.0f});
  eng::Image* fillImage = fillObj->GetComponent<eng::Image>();
  fillImage->fill = eng::Image::Fill::Horizontal;
  fillImage->SetFillAmount(0.0f);
  auto* xp = fillObj->AddComponent<XPFill>();
  xp->levelText = AddLabel(bar, "levelText", "STORE LEVEL 1", {0.5f, 0.5f}, {0.0f, 0.0f}, {330.0f, 48.0f}, 34.0f);

  eng::GameObject* win = AddPanel(hud, "levelWin", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f},
                                  {0.0f, 0.0f, 0.0f, 0.0f});
  eng::GameObject* frame = AddPanel(win, "LevelUpFrame", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f},
                                    {0.0f, 0.0f, 0.0f, 0.0f});
  // The shade goes in before the card. Another panel added ahead of the card would shift it from
  // its place as second child.
  AddPanel(frame, "Shade", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}, {0.0f, 0.0f, 0.0f, 0.35f});
  eng::GameObject* card = AddPanel(frame, "LevelUpCard", {0.5f, 0.5f}, {0.0f, -80.0f}, {720.0f, 260.0f},
                                   {0.1f, 0.16f, 0.3f, 0.95f});
  AddLabel(card, "LevelUpText", "STORE LEVEL UP!", {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 120.0f}, 64.0f);
  auto* pop = card->AddComponent<ScaleUp>();
  pop->duration = 0.35f;
  pop->durationDown = 0.5f;
  // The card rests at zero width and height. It and the window are switched off separately, so
  // showing the popup takes activating both.
  card->SetLocalScale({0.0f, 0.0f, 1.0f});
  card->SetActive(false);
  win->SetActive(false);
  xp->levelWin = win;
}

}  // namespace content
