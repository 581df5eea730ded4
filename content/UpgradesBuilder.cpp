// The upgrades: "UpgradesButton" on the HUD opens "UpgradesPanel" with the first and second
// expansion and shop colouring (each a `CheckMyStatus` group: its buy button, and what shows once
// owned), and the ad buttons of `CallingAds`. Owning colouring brings the "ColorButton", which
// opens the colour panel on a canvas of its own (the panel hides the HUD while it shows). Every
// button is at least 110 x 130 reference px and clear of the move buttons and the context column.
#include "ads/CallingAds.h"
#include "content/ContentData.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/input/TouchRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop_state/CheckMyStatus.h"
#include "shop_state/ColorPicker.h"
#include "shop_state/GlobalVariables.h"

namespace content {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kButton{300.0f, 130.0f};
const eng::Color kOwned{0.12f, 0.45f, 0.2f, 0.95f};

void Toggle(eng::Button* b, eng::GameObject* panel, bool show, const eng::Component* owner = nullptr) {
  eng::ObjRef ref(panel);
  b->onClick.AddPersistentListener([ref, show] {
    if (eng::GameObject* p = ref.get()) p->SetActive(show);
  }, owner);
}

// One upgrade's row: its name and price, the buy button and what shows once it is owned.
CheckMyStatus* UpgradeRow(eng::GameObject* panel, const std::string& what, const std::string& title, float y,
                          int64_t priceCents, eng::GameObject*& buy, eng::GameObject*& owned) {
  eng::GameObject* group = eng::E().CreateObject(what + "Group", panel);
  group->AddComponent<eng::RectTransform>()->Stretch();
  AddLabel(group, what + "Title", title + ": " + money::FormatF2(priceCents) + "$", kTopLeft, {300.0f, y},
           {520.0f, 110.0f}, 36.0f);
  auto* status = group->AddComponent<CheckMyStatus>();
  status->checkWhat = what;
  status->myPrice = priceCents;
  eng::Button* b = AddButton(group, "Buy" + what, "Buy", kTopLeft, {720.0f, y}, kButton);
  b->onClick.AddPersistentListener(status, "TryBuy");
  buy = b->gameObject();
  owned = AddPanel(group, what + "Unlocked", kTopLeft, {720.0f, y}, kButton, kOwned);
  AddLabel(owned, "Text", "Owned", {0.5f, 0.5f}, {0.0f, 0.0f}, kButton, 34.0f);
  status->Buy = buy;
  status->Unlocked = owned;
  owned->SetActive(false);
  return status;
}

void BuildColorPanel(ShopScene& s, eng::GameObject* openButtonParent) {
  // The touch controls as an object, so the panel can hide them with the HUD.
  eng::GameObject* rig = eng::E().CreateObject("TouchRig", s.root);
  rig->AddComponent<eng::TouchRig>();
  s.globals->TouchRig = rig;

  eng::GameObject* canvas = eng::E().CreateObject("ColorCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 8;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* panel = AddPanel(canvas, "ColorPanel", {0.5f, 0.5f}, {-100.0f, 0.0f}, {1000.0f, 720.0f},
                                    {0.08f, 0.1f, 0.14f, 0.95f});
  panel->AddComponent<eng::InputBlocker>();
  AddLabel(panel, "Title", "Shop colour", {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 80.0f}, 52.0f);
  auto* picker = panel->AddComponent<ColorPicker>();
  const eng::Color start = s.shopSurfaces.empty() ? eng::Color::White()
                                                  : s.shopSurfaces.front()->GetComponent<eng::MeshRenderer>()->color;
  const char* names[3] = {"RedSlider", "GreenSlider", "BlueSlider"};
  const char* captions[3] = {"Red", "Green", "Blue"};
  const float values[3] = {start.r, start.g, start.b};
  eng::Ref<eng::Slider>* refs[3] = {&picker->redSlider, &picker->greenSlider, &picker->blueSlider};
  for (int i = 0; i < 3; ++i) {
    const float y = 180.0f + 150.0f * float(i);
    AddLabel(panel, std::string(names[i]) + "Label", captions[i], kTopLeft, {180.0f, y}, {220.0f, 100.0f}, 36.0f);
    eng::GameObject* row = AddPanel(panel, names[i], kTopLeft, {550.0f, y}, {440.0f, 130.0f}, {0.25f, 0.27f, 0.32f, 1.0f});
    auto* slider = row->AddComponent<eng::Slider>();
    slider->SetRange(0.0f, 1.0f);
    slider->SetValue(values[i]);
    *refs[i] = slider;
  }
  for (const eng::ObjRef& r : s.shopSurfaces) picker->playerMaterial.push_back(r->GetComponent<eng::MeshRenderer>());
  eng::Button* close = AddButton(panel, "CloseColor", "Done", {0.5f, 1.0f}, {0.0f, -90.0f}, kButton);
  Toggle(close, panel, false, picker);
  panel->SetActive(false);

  eng::Button* open = AddButton(openButtonParent, "ColorButton", "Recolour", {0.5f, 0.5f}, {0.0f, 0.0f}, kButton);
  Toggle(open, panel, true);
}

}  // namespace

void BuildUpgrades(ShopScene& s) {
  const TuningFile::Upgrades& prices = Data().tuning.upgrades;
  eng::GameObject* panel = AddPanel(s.hud.root, "UpgradesPanel", {0.5f, 0.5f}, {-60.0f, 0.0f}, {1240.0f, 900.0f},
                                    {0.08f, 0.1f, 0.14f, 0.95f});
  panel->AddComponent<eng::InputBlocker>();  // taps on it stay off the world and the HUD beneath
  AddLabel(panel, "Title", "Upgrades", {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 80.0f}, 52.0f);

  eng::GameObject *buy1, *owned1, *buy2, *owned2, *buyColor, *ownedColor;
  CheckMyStatus* first = UpgradeRow(panel, CheckMyStatus::kExpand, "Side room", 200.0f, prices.expandCents, buy1, owned1);
  // Under the second expansion's buy button, seen until the side room is owned.
  AddLabel(panel, "ExpandLV2Hint", "After the side room", kTopLeft, {720.0f, 350.0f}, kButton, 28.0f);
  UpgradeRow(panel, CheckMyStatus::kExpandLV2, "Back room", 350.0f, prices.expandLV2Cents, buy2, owned2);
  buy2->SetActive(false);  // on sale once the side room is owned
  first->lv2Buy = buy2;
  UpgradeRow(panel, CheckMyStatus::kCanColor, "Shop colouring", 500.0f, prices.colorCents, buyColor, ownedColor);
  // Owned colouring is a button: the colour panel.
  ownedColor->GetComponent<eng::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
  ownedColor->children().front()->SetActive(false);
  BuildColorPanel(s, ownedColor);

  // The ads' panel hooks: opening the panel loads an interstitial.
  auto* calling = panel->AddComponent<CallingAds>();
  AddLabel(panel, "AdsTitle", "Ads", kTopLeft, {160.0f, 650.0f}, {240.0f, 110.0f}, 36.0f);
  eng::Button* inter = AddButton(panel, "ShowInterstitial", "Watch an ad", kTopLeft, {440.0f, 650.0f}, kButton);
  inter->onClick.AddPersistentListener(calling, "ShowInterstitial");
  eng::Button* reward = AddButton(panel, "LoadRewarded", "Find a reward", kTopLeft, {780.0f, 650.0f}, kButton);
  reward->onClick.AddPersistentListener(calling, "LoadRewarded");

  eng::Button* close = AddButton(panel, "CloseUpgrades", "Close", {0.5f, 1.0f}, {0.0f, -80.0f}, kButton);
  Toggle(close, panel, false, first);
  panel->SetActive(false);

  eng::Button* open = AddButton(s.hud.root, "UpgradesButton", "Upgrades", kTopLeft, {160.0f, 525.0f}, {280.0f, 130.0f});
  eng::ObjRef ref(panel);
  open->onClick.AddPersistentListener([ref] {
    if (eng::GameObject* p = ref.get()) p->SetActive(!p->activeSelf());
  });
  s.upgradesPanel = panel;
  s.callingAds = calling;
}

}  // namespace content
