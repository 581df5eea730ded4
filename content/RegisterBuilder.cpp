// The main register at the back right of the shop: a counter with the till (its drawer is the
// till's first child), the card terminal and the customer's screen; the counter spots, the
// scanner and the end of the checkout along its top; the unpack zone and the queue spots in
// front of it; behind it the register zone with the cashier view, and the Leave button and the
// checkout screen on the HUD. The payment gives the drawer, the money and the terminal their
// behaviour.
#include <string>

#include "content/Geometry.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "customers/BasketSellData.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashierQueue.h"
#include "customers/CashierTrigger.h"
#include "customers/Occupy.h"
#include "customers/ScanEnter.h"
#include "engine/core/EulerAngles.h"
#include "engine/input/TouchStick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace content {

namespace {

constexpr int kCounterSpots = 12;  // a customer takes at most 11 items
constexpr int kQueueSpots = 8;
constexpr float kCounterTop = 0.9f;
constexpr float kCounterZ = -3.6f;
const glm::vec2 kTopLeft{0.0f, 0.0f};

// The cashier view's rest pose on its rig (the payment's camera moves return to it).
constexpr glm::vec3 kViewLocal{0.598f, 1.17f, 0.084f};
constexpr glm::vec3 kViewEuler{15.533f, -83.275f, -0.28f};
// Where the rig puts the view at rest: behind the counter's middle, facing the shop and looking
// down onto the counter's spots.
constexpr glm::vec3 kViewAt{4.2f, 1.75f, -4.75f};
constexpr glm::vec3 kViewLooks{27.0f, 0.0f, 0.0f};


eng::GameObject* Spot(eng::GameObject* parent, const std::string& name, glm::vec3 pos) {
  eng::GameObject* g = AddPoint(parent, name, pos);
  g->AddComponent<Occupy>();
  return g;
}

void BuildCounter(eng::GameObject* root) {
  const eng::Color wood = Rgb(0.55f, 0.36f, 0.2f), top = Rgb(0.82f, 0.8f, 0.76f), dark = Rgb(0.12f, 0.12f, 0.14f);
  AddBox(root, "Counter", {4.2f, kCounterTop * 0.5f - 0.01f, kCounterZ}, {3.6f, kCounterTop - 0.02f, 0.6f}, wood);
  AddBox(root, "CounterTop", {4.2f, kCounterTop - 0.01f, kCounterZ}, {3.64f, 0.02f, 0.64f}, top);
  // The till; its first child is the drawer.
  eng::GameObject* till = AddBox(root, "CashRegister", {5.45f, kCounterTop + 0.12f, -3.72f}, {0.42f, 0.22f, 0.36f}, dark);
  AddBox(till, "Drawer", {0.0f, -0.07f, -0.19f}, {0.38f, 0.07f, 0.04f}, Rgb(0.3f, 0.3f, 0.32f), false);
  AddBox(till, "TillScreen", {0.0f, 0.2f, -0.05f}, {0.3f, 0.18f, 0.03f}, Rgb(0.2f, 0.45f, 0.6f), false);
  AddBox(root, "CardTerminal", {5.05f, kCounterTop + 0.03f, -3.45f}, {0.1f, 0.05f, 0.17f}, Rgb(0.2f, 0.2f, 0.22f));
  eng::GameObject* monitor = AddPoint(root, "CustomerScreen", {5.85f, kCounterTop, -3.5f});
  AddBox(monitor, "Pole", {0.0f, 0.2f, 0.0f}, {0.04f, 0.4f, 0.04f}, dark, false);
  AddBox(monitor, "Display", {0.0f, 0.5f, 0.0f}, {0.36f, 0.24f, 0.03f}, Rgb(0.15f, 0.35f, 0.5f), false);
  // The scanner's glass in the counter top, under its volume.
  AddBox(root, "ScannerGlass", {3.25f, kCounterTop + 0.002f, kCounterZ}, {0.2f, 0.01f, 0.3f}, Rgb(0.1f, 0.5f, 0.3f),
         false);
}

// The view's rig is turned and placed so the view's rest pose on it looks as kViewLooks from
// kViewAt.
void BuildCashierView(ShopScene& s, eng::GameObject* root) {
  eng::GameObject* rig = AddPoint(root, "CashierRig", {0.0f, 0.0f, 0.0f});
  rig->SetRotation(eng::QuatFromEuler(kViewLooks) * glm::inverse(eng::QuatFromEuler(kViewEuler)));
  rig->SetPosition(kViewAt - (rig->TransformPoint(kViewLocal) - rig->position()));
  eng::GameObject* view = s.shop->shopCamera.get();
  view->SetParent(rig->self(), false);
  view->SetLocalPosition(kViewLocal);
  view->SetLocalEulerAngles(kViewEuler);
  s.shop->shopCameraReal = view->GetComponent<eng::Camera>();
}

// The checkout screen: rows of the scanned items and the total, seen in cashier mode.
eng::GameObject* BuildCheckoutScreen(ShopScene& s) {
  if (!eng::E().FindTemplate("CheckoutRow")) {
    eng::GameObject* row = eng::E().CreateTemplate("CheckoutRow");
    row->AddComponent<eng::RectTransform>()->Place(kTopLeft, {0.0f, 0.0f}, {460.0f, 34.0f});
    auto* d = row->AddComponent<BasketSellData>();
    d->ItemUI = AddLabel(row, "ItemUI", "", {0.0f, 0.5f}, {150.0f, 0.0f}, {290.0f, 34.0f}, 34.0f);
    d->ItemUI->align = eng::Text::Align::Left;
    d->PriceUI = AddLabel(row, "PriceUI", "", {1.0f, 0.5f}, {-80.0f, 0.0f}, {150.0f, 34.0f}, 34.0f);
    d->PriceUI->align = eng::Text::Align::Right;
  }
  eng::GameObject* canvas = eng::E().CreateObject("CheckoutCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 1;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  // Always there (its total resets at the scene's start); seen only in cashier mode, at the top
  // left of the view, clear of the counter, the scanner and the till.
  eng::GameObject* panel = AddPanel(canvas, "CheckoutScreen", kTopLeft, {620.0f, 370.0f}, {480.0f, 450.0f},
                                    {0.08f, 0.16f, 0.22f, 0.8f});
  panel->AddComponent<eng::CanvasGroup>()->SetAlpha(0.0f);
  eng::Text* total = AddLabel(panel, "CheckoutTotal", "0.00$", kTopLeft, {240.0f, 28.0f}, {460.0f, 44.0f}, 40.0f);
  total->align = eng::Text::Align::Right;
  total->gameObject()->AddComponent<BasketTotalPrice>();
  eng::GameObject* rows = eng::E().CreateObject("CheckoutRows", panel);
  rows->AddComponent<eng::RectTransform>()->Place(kTopLeft, {240.0f, 56.0f}, {460.0f, 0.0f});
  auto* list = rows->AddComponent<eng::ContentList>();
  list->spacing = 2.0f;
  rows->GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.0f};
  s.shop->ShopUIContent = rows;
  s.shop->ShopUIContentPrefab = eng::E().FindTemplate("CheckoutRow");
  return panel;
}

}  // namespace

void BuildRegister(ShopScene& s) {
  eng::GameObject* root = eng::E().CreateObject("MainRegister", s.root);
  BuildCounter(root);
  ShopVariable& shop = *s.shop;

  eng::GameObject* spots = AddPoint(root, "CheckoutSlots", {0.0f, 0.0f, 0.0f});
  for (int i = 0; i < kCounterSpots; ++i) {
    const float x = 4.85f - 0.25f * float(i % 6), z = i < 6 ? -3.45f : -3.72f;
    shop.CheckoutSlots.push_back(Spot(spots, "CheckoutSlot" + std::to_string(i), {x, kCounterTop, z})->self());
  }
  AddTrigger(root, "Scanner", {3.25f, kCounterTop + 0.15f, kCounterZ}, {0.12f, 0.3f, 0.6f})->AddComponent<ScanEnter>();
  shop.EndCheckoutSlots = {AddPoint(root, "CheckoutEnd", {2.7f, kCounterTop + 0.05f, kCounterZ})->self()};
  shop.UnpackZone = AddPoint(root, "UnpackZone", {4.2f, 0.0f, -2.8f});
  eng::GameObject* queue = AddPoint(root, "QueueSpots", {0.0f, 0.0f, 0.0f});
  for (int i = 0; i < kQueueSpots; ++i)
    shop.WaitCheckOut.push_back(Spot(queue, "QueueSpot" + std::to_string(i), {3.0f - 0.7f * float(i), 0.0f, -2.3f})->self());
  shop.cashierQueue = AddPoint(root, "CashierQueue", {0.0f, 0.0f, 0.0f})->AddComponent<CashierQueue>();

  BuildCashierView(s, root);
  eng::GameObject* screen = BuildCheckoutScreen(s);
  // Bottom left, where the hidden stick was: clear of the price dialog and the move buttons.
  eng::Button* leave = AddButton(screen->parent().get(), "Leave", "Leave", {0.0f, 1.0f}, {190.0f, -95.0f}, {300.0f, 120.0f});
  leave->gameObject()->SetActive(false);
  // The walking controls, which cashier mode hides: the stick and the move buttons.
  eng::GameObject* stick = eng::E().CreateObject("Joystick", s.hud.root);
  stick->AddComponent<eng::RectTransform>()->Stretch();
  stick->AddComponent<eng::TouchStick>();
  for (const char* name : {"JumpButton", "StanceButton", "RunButton"})
    if (eng::GameObject* b = s.hud.root->FindChild(name)) b->SetParent(stick->self(), false);
  if (eng::GameObject* panel = s.upgradesPanel) {  // still over every HUD button
    panel->SetParent(nullptr, false);
    panel->SetParent(s.hud.root, false);
  }

  // Behind the counter, where the player stands to serve.
  auto* zone = AddTrigger(root, "CashierZone", {4.3f, 1.0f, -4.5f}, {3.0f, 2.0f, 0.9f})->AddComponent<CashierTrigger>();
  zone->playerRaycasting = s.player->GetComponent<Raycasting>();
  zone->player = s.player;
  zone->CashierCamera = shop.shopCamera;
  zone->Joystick = stick;
  zone->Leave = leave->gameObject();
  zone->screen = screen->GetComponent<eng::CanvasGroup>();
  zone->leaveFallback = AddPoint(root, "LeaveFallback", {1.9f, 0.0f, -4.3f});
  leave->onClick.AddPersistentListener(zone, "LeaveCash");
  CashierTrigger::LeaveGlobal = leave->gameObject();
}

}  // namespace content
