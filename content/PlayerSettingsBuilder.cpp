// The settings panel of the HUD with the three look sensitivities: slider01 and slider02 for the
// first-person yaw and pitch, slider03 for the cashier view (shown divided by 40). The
// "Settings" button at the top right opens it, "CloseSettings" hides it again.
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "player/FPK_CameraController.h"
#include "player/SetMouseSens.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace content {

namespace {

eng::Slider* SliderRow(eng::GameObject* panel, const char* name, const char* caption, float y, float lo, float hi) {
  AddLabel(panel, std::string(name) + "Label", caption, {0.5f, 0.0f}, {-380.0f, y}, {560.0f, 120.0f}, 42.0f);
  eng::GameObject* row = AddPanel(panel, name, {0.5f, 0.0f}, {300.0f, y}, {760.0f, 120.0f}, {0.25f, 0.27f, 0.32f, 1.0f});
  auto* slider = row->AddComponent<eng::Slider>();
  slider->SetRange(lo, hi);
  return slider;
}

}  // namespace

// A screen of its own above the HUD (and its later buttons), covering all of it.
void BuildPlayerSettings(ShopScene& s) {
  eng::GameObject* canvas = eng::E().CreateObject("SettingsCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 6;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* panel = AddScreenPanel(canvas, "SettingsPanel");
  AddLabel(panel, "Title", "Settings", {0.5f, 0.0f}, {0.0f, 80.0f}, {800.0f, 100.0f}, 56.0f);
  // On the HUD, not the hidden panel, so the saved sensitivities apply from the first frame.
  auto* sens = s.hud.root->AddComponent<SetMouseSens>();
  sens->remember = true;
  sens->slider01 = SliderRow(panel, "slider01", "Look left/right", 300.0f, 0.1f, 5.0f);
  sens->slider02 = SliderRow(panel, "slider02", "Look up/down", 460.0f, 0.1f, 5.0f);
  sens->slider03 = SliderRow(panel, "slider03", "Cashier look", 620.0f, 0.25f, 10.0f);
  sens->cameraController = s.globals->cameraController;
  sens->mouseLook = s.shop->shopMouse;

  AddCloseButton(panel, "CloseSettings", sens);
  const eng::ObjRef panelRef = panel->self();
  panel->SetActive(false);

  eng::Button* open = AddButton(s.hud.root, "SettingsButton", "Settings", {1.0f, 0.0f}, {-130.0f, 75.0f},
                                {220.0f, 120.0f});
  open->onClick.AddPersistentListener([panelRef] {
    if (eng::GameObject* p = panelRef.get()) p->SetActive(!p->activeSelf());
  });
}

}  // namespace content
