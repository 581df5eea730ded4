// The main HUD: the money label, the shop name, the toast area, the context buttons (hidden until
// the look-ray binds them; slots up the right edge, under the thumb) and the new-game name
// panel `giveName` on its own canvas above the HUD.
#include "content/ContentData.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop_state/ShopName.h"
#include "shop_state/ToastStack.h"

namespace content {

namespace {

constexpr glm::vec2 kRight{1.0f, 0.5f};
// A thumb's target at phone size: 40 px high on a 360 px tall screen.
constexpr glm::vec2 kContextSize{300.0f, 120.0f};

eng::GameObject* ContextButton(eng::GameObject* hud, const std::string& name, const std::string& caption, float y,
                               eng::Button*& button) {
  button = AddButton(hud, name, caption, kRight, {-190.0f, y}, kContextSize);
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

// Toasts have a canvas of their own above every screen (the computer, the name panel), so a
// message shows whatever is open, and also while the HUD is hidden.
void BuildToastArea(ShopScene& s) {
  eng::GameObject* canvas = eng::E().CreateObject("ToastCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 20;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* area = eng::E().CreateObject("Notifications", canvas);
  s.hud.toasts = area->AddComponent<eng::RectTransform>();
  // One column under the shop name and its clock, above the crosshair, clear of the side controls.
  s.hud.toasts->Place({0.5f, 0.0f}, {0.0f, 160.0f + 165.0f}, {780.0f, 330.0f});
  ToastStack* stack = area->AddComponent<ToastStack>();
  const TuningFile::Toasts& t = Data().tuning.toasts;
  stack->lifeSeconds = t.lifeSeconds;
  stack->fadeSeconds = t.fadeSeconds;
  stack->maxVisible = t.maxVisible;
  // Over a full-screen screen: into its title band (y 10 to 136), between its title and its buttons.
  stack->screenLift = 150.0f;
  stack->maxOverScreen = 2;
}

// Three slots up the right edge, where the right thumb rests; buttons that can show together
// never share a slot (pick-up and drop never show together, nor interact, set price and fill,
// nor move, unpack and destroy). The most used sit lowest.
constexpr float kSlotLow = 390.0f, kSlotMid = 260.0f, kSlotHigh = 130.0f;

void BuildContextButtons(ShopScene& s) {
  eng::GameObject* hud = s.hud.root;
  auto& h = s.hud;
  h.pickUp = ContextButton(hud, "pickUp", "Pick up", kSlotLow, h.pickupButton);
  h.drop = ContextButton(hud, "drop", "Drop", kSlotLow, h.dropButton);
  h.Interact = ContextButton(hud, "Interact", "Interact", kSlotMid, h.InteractButton);
  h.ChangePrice = ContextButton(hud, "ChangePrice", "Set price", kSlotMid, h.ChangePriceButton);
  h.Move = ContextButton(hud, "Move", "Move", kSlotHigh, h.MoveButton);
  h.Unpack = ContextButton(hud, "Unpack", "Unpack", kSlotHigh, h.UnpackButton);
  h.DestroyB = ContextButton(hud, "DestroyB", "Destroy", kSlotHigh, h.DestroyButton);

  // The bar buttons join the same column: fill beside the drop of the carried box, erase under
  // the thumb and erase-all (the whole unit) one slot higher.
  h.Fill = AddPanel(hud, "Fill", kRight, {-190.0f, kSlotMid}, kContextSize, {0.0f, 0.0f, 0.0f, 0.0f});
  h.FillButton = AddButton(h.Fill, "FillButton", "Fill shelf", {0.5f, 0.5f}, {0.0f, 0.0f}, kContextSize);
  h.Fill->SetActive(false);
  h.EraseShelf = AddPanel(hud, "EraseShelf", kRight, {-190.0f, kSlotLow}, kContextSize, {0.0f, 0.0f, 0.0f, 0.0f});
  h.eraseShelfButton = AddButton(h.EraseShelf, "eraseShelfButton", "Erase shelf", {0.5f, 0.5f}, {0.0f, 0.0f},
                                 kContextSize);
  h.eraseAllShelfButton = AddButton(h.EraseShelf, "eraseAllShelfButton", "Erase all", {0.5f, 0.5f},
                                    {0.0f, kSlotMid - kSlotLow}, kContextSize);
  h.EraseShelf->SetActive(false);

  // The aimed box's content, below the crosshair (clear of the aimed box): its picture, name and
  // the units it holds.
  h.dataObject = AddPanel(hud, "dataObject", {0.5f, 0.5f}, {0.0f, 250.0f}, {620.0f, 130.0f}, {0.05f, 0.06f, 0.08f, 0.92f});
  AddPanel(h.dataObject, "icoSprite", {0.0f, 0.5f}, {65.0f, 0.0f}, {110.0f, 110.0f}, eng::Color::White());
  AddLabel(h.dataObject, "ItemName", "", {0.0f, 0.5f}, {320.0f, -24.0f}, {380.0f, 60.0f}, 38.0f);
  AddLabel(h.dataObject, "ItemUnits", "", {0.0f, 0.5f}, {320.0f, 32.0f}, {380.0f, 50.0f}, 34.0f)->color = {0.08f, 0.93f, 0.0f, 1.0f};
  h.dataObject->SetActive(false);
}

// The whole screen: nothing else opens before the shop has its name.
void BuildNamePanel(ShopScene& s) {
  eng::GameObject* canvas = eng::E().CreateObject("NamePanelCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 10;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* panel = AddScreenPanel(canvas, "giveName");
  AddLabel(panel, "Title", "Name your shop", {0.5f, 0.0f}, {0.0f, 300.0f}, {1200.0f, 100.0f}, 60.0f);
  eng::InputField* field =
      AddInputField(panel, "ShopNameInput", "My Shop", {0.5f, 0.0f}, {0.0f, 500.0f}, {900.0f, 130.0f});
  field->characterLimit = 24;
  eng::Button* confirm = AddButton(panel, "ConfirmName", "Open my shop", {0.5f, 0.0f}, {0.0f, 700.0f}, {520.0f, 130.0f});
  auto* naming = panel->AddComponent<ShopName>();
  naming->ShopNameField = eng::Ref<eng::InputField>(field);
  confirm->onClick.AddPersistentListener(naming, "SetShopName");
  eng::ObjRef panelRef(panel);
  confirm->onClick.AddPersistentListener([panelRef] {
    if (eng::GameObject* p = panelRef.get()) p->SetActive(false);
  }, naming);
  // Enter in the field confirms as the button does.
  const eng::Ref<eng::Button> confirmRef(confirm);
  field->onSubmit.AddPersistentListener([confirmRef](const std::string&) {
    if (eng::Button* b = confirmRef.get()) b->onClick.Invoke();
  }, naming);
  panel->AddComponent<eng::ModalScreen>();  // no close button: only a name closes it
  s.hud.giveName = panel;
}

}  // namespace

void BuildHud(ShopScene& s) {
  eng::GameObject* hud = eng::E().CreateObject("HUD", s.root);
  hud->AddComponent<eng::Canvas>();
  hud->AddComponent<eng::RectTransform>()->Stretch();
  s.hud.root = hud;

  eng::GameObject* money = AddPanel(hud, "MoneyPanel", {0.0f, 0.0f}, {190.0f, 70.0f}, {340.0f, 90.0f},
                                    {0.05f, 0.3f, 0.12f, 0.95f});
  s.hud.balanceText = AddLabel(money, "balanceText", "0.00$", {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 80.0f}, 46.0f);
  s.hud.shopName = AddLabel(hud, "ShopName", "My Shop", {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 80.0f}, 48.0f);
  s.hud.shopName->richText = false;  // the player typed it: "<size=900>" is part of the name
  AddLabel(hud, "Crosshair", "+", {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f}, 40.0f);

  BuildToastArea(s);
  BuildContextButtons(s);
  BuildNamePanel(s);
}

}  // namespace content
