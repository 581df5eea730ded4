// The shop's settings beside the look sensitivities: the music switch ("MusicButton") over the
// background music ("BackgroundMusic"), the frame-rate target ("FrameRateButton"), the community
// invitation ("InviteButton") and the graphics slider ("RenderScaleSlider"). Their components sit
// on the always-shown "Settings" object, so the saved choices apply from the first frame.
#include "content/ContentData.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "content/SoundBank.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop_state/FPS.h"
#include "shop_state/ForceEnglish.h"
#include "shop_state/MusicSwitch.h"
#include "shop_state/OpenInvite.h"
#include "shop_state/RenderScaleAdjuster.h"

namespace content {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kButton{300.0f, 130.0f};

eng::Text* Caption(eng::Button* b) { return b->gameObject()->children().front()->GetComponent<eng::Text>(); }
}  // namespace

void BuildShopSettings(ShopScene& s) {
  eng::GameObject* music = eng::E().CreateObject("BackgroundMusic", s.root);
  music->AddComponent<eng::BackgroundMusic>()->music = ShopMusic();

  eng::GameObject* holder = eng::E().CreateObject("Settings", s.root);
  holder->AddComponent<ForceEnglish>();
  auto* fps = holder->AddComponent<FPS>();
  auto* musicSwitch = holder->AddComponent<MusicSwitch>();
  musicSwitch->music = music;
  auto* scale = holder->AddComponent<RenderScaleAdjuster>();
  auto* invite = holder->AddComponent<OpenInvite>();
  invite->link = Data().tuning.settings.inviteLink;

  eng::GameObject* panel = eng::E().Find("SettingsPanel", true);
  if (!panel) {
    eng::Log::Error("BuildShopSettings: no SettingsPanel");
    return;
  }
  // Two rows under the sensitivities on the full-screen panel.
  constexpr float kRow = 790.0f, kSliderRow = 950.0f;
  eng::Button* musicButton = AddButton(panel, "MusicButton", "Music: on", kTopLeft, {350.0f, kRow}, kButton);
  musicButton->onClick.AddPersistentListener(musicSwitch, "turn");
  musicSwitch->caption = Caption(musicButton);
  eng::Button* fpsButton = AddButton(panel, "FrameRateButton", "Frame rate: 60", kTopLeft, {690.0f, kRow}, kButton);
  fpsButton->onClick.AddPersistentListener(fps, "NextTarget");
  fps->caption = Caption(fpsButton);
  eng::Button* inviteButton = AddButton(panel, "InviteButton", "Community", kTopLeft, {1030.0f, kRow}, kButton);
  inviteButton->onClick.AddPersistentListener(invite, "Disco");

  AddLabel(panel, "RenderScaleLabel", "Graphics", kTopLeft, {350.0f, kSliderRow}, {300.0f, 100.0f}, 40.0f);
  eng::GameObject* row = AddPanel(panel, "RenderScaleSlider", kTopLeft, {760.0f, kSliderRow}, {440.0f, 130.0f},
                                  {0.25f, 0.27f, 0.32f, 1.0f});
  auto* slider = row->AddComponent<eng::Slider>();
  slider->SetRange(0.5f, 1.0f);
  scale->slider = slider;
}

}  // namespace content
