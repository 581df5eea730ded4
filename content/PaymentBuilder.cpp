// The payment at the main register: the till's drawer (its first child) slides out toward the
// cashier with a tray of coins (1, 5, 10, 25 cents) and bills (1, 5, 10, 20 dollars), enough to
// pay any change out of a customer's 10, 20, 50 or 100; the counter spots where paid-out pieces
// land, and slotOut above the counter they fly through; the loose-piece templates; the change
// label, the bill prompt and the card terminal's screen with its keypad; the guide arrow and
// the pay glow at the terminal; and the cashier view's own look-ray.
#include <algorithm>
#include <string>

#include "content/Geometry.h"
#include "content/HudWidgets.h"
#include "content/ShopScene.h"
#include "customers/CashRegisterHandler.h"
#include "customers/DollarStatus.h"
#include "customers/InputBank.h"
#include "customers/InteractObject.h"
#include "customers/SetBillText.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/HighlightEffect.h"
#include "engine/services/HighlightRayTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/CashierRaycast.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

namespace content {

namespace {

constexpr int kLayer = Raycasting::kInteractable;
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr float kDrawerTravel = 0.3f;  // metres out toward the cashier
constexpr float kDrawerSeconds = 0.3f;
constexpr float kCounterTop = 0.9f;

struct Piece {
  money::Cents cents;
  bool coin;
};
constexpr Piece kPieces[] = {{1, true}, {5, true}, {10, true}, {25, true},
                             {100, false}, {500, false}, {1000, false}, {2000, false}};

std::string PieceName(const Piece& p) { return "Money " + money::FormatShort(p.cents); }
// A paid-out piece on the counter.
std::string LooseName(const Piece& p) { return "Paid " + money::FormatShort(p.cents); }

glm::vec3 PieceSize(bool coin) { return coin ? glm::vec3(0.04f, 0.006f, 0.04f) : glm::vec3(0.075f, 0.004f, 0.04f); }
eng::Color PieceColour(const Piece& p) {
  if (p.coin) return p.cents == 1 ? Rgb(0.72f, 0.45f, 0.2f) : Rgb(0.75f, 0.75f, 0.72f);
  return Rgb(0.45f, 0.65f - 0.05f * float(p.cents / 1000), 0.4f);
}

void AimBox(eng::GameObject* g, glm::vec3 size) {
  g->SetLayer(kLayer);
  // A little larger than the piece: small things are hard to aim at on a phone.
  g->AddComponent<eng::BoxCollider>()->SetSize(size + glm::vec3(0.02f, 0.03f, 0.02f));
}

// The loose piece a pay-out copies: it can be taken back while it lies on the counter.
void BuildLooseTemplates() {
  for (const Piece& p : kPieces) {
    if (eng::E().FindTemplate(LooseName(p))) continue;
    eng::GameObject* t = eng::E().CreateTemplate(LooseName(p));
    AddBox(t, "Face", {0.0f, 0.0f, 0.0f}, PieceSize(p.coin), PieceColour(p), false);
    AimBox(t, PieceSize(p.coin));
    auto* value = t->AddComponent<DollarStatus>();
    value->DollarValue = p.cents;
    value->Coin = p.coin;
    t->AddComponent<InteractObject>()->ChargebackBill = true;
    t->AddComponent<eng::HighlightEffect>();
    t->AddComponent<eng::HighlightRayTrigger>()->maxDistance = CashierRaycast::kReach;
  }
}

eng::Animator* DrawerAnimator(eng::GameObject* drawer) {
  // Out of the till's back, toward the cashier.
  const float closedZ = drawer->localPosition.z, openZ = closedZ - kDrawerTravel;
  auto* a = drawer->AddComponent<eng::Animator>();
  a->AddState("Closed", 1.0f, true).pose = [closedZ](eng::GameObject& o, float) {
    o.SetLocalPosition({o.localPosition.x, o.localPosition.y, closedZ});
  };
  auto slide = [](float from, float to) {
    return [from, to](eng::GameObject& o, float t) {
      o.SetLocalPosition({o.localPosition.x, o.localPosition.y, from + (to - from) * std::min(t, 1.0f)});
    };
  };
  a->AddState("OpenRegister", kDrawerSeconds, false).pose = slide(closedZ, openZ);
  a->AddState("CloseRegister", kDrawerSeconds, false).pose = slide(openZ, closedZ);
  return a;
}

void BuildDrawer(eng::GameObject* drawer, CashRegisterHandler& cash) {
  AimBox(drawer, {0.38f, 0.07f, 0.04f});
  drawer->AddComponent<InteractObject>()->CashRegister = true;
  cash.registerCash = DrawerAnimator(drawer);
  // The tray behind the drawer's front, inside the till while shut.
  eng::GameObject* tray = AddBox(drawer, "MoneyTray", {0.0f, 0.0f, 0.16f}, {0.36f, 0.05f, 0.3f},
                                 Rgb(0.25f, 0.25f, 0.27f), false);
  for (size_t i = 0; i < std::size(kPieces); ++i) {
    const Piece& p = kPieces[i];
    const glm::vec3 at{-0.135f + 0.09f * float(i % 4), 0.03f, i < 4 ? 0.07f : -0.05f};
    eng::GameObject* g = AddBox(tray, PieceName(p), at, PieceSize(p.coin), PieceColour(p), false);
    AimBox(g, PieceSize(p.coin));
    auto* value = g->AddComponent<DollarStatus>();
    value->DollarValue = p.cents;
    value->Coin = p.coin;
    value->moneyType = eng::E().FindTemplate(LooseName(p));
    auto* io = g->AddComponent<InteractObject>();
    io->DollarBill = true;
    io->myFlyBack = g->self();
  }
}

void BuildSpots(eng::GameObject* root, CashRegisterHandler& cash, glm::vec3 till) {
  // On the customer's side of the till, coins in front of the bills.
  for (int i = 0; i < 4; ++i) {
    cash.SmallCoinSlots.push_back(
        AddPoint(root, "CoinSpot" + std::to_string(i), {till.x - 0.15f + 0.1f * float(i), kCounterTop + 0.01f, till.z + 0.42f})->self());
    cash.BigCoinSlots.push_back(
        AddPoint(root, "BillSpot" + std::to_string(i), {till.x - 0.15f + 0.1f * float(i), kCounterTop + 0.01f, till.z + 0.3f})->self());
  }
  cash.slotOut = AddPoint(root, "slotOut", {till.x, kCounterTop + 0.35f, till.z + 0.3f})->self();
}

eng::GameObject* BuildPanels(ShopScene& s, CashRegisterHandler& cash) {
  eng::GameObject* canvas = eng::E().CreateObject("PaymentCanvas", s.root);
  canvas->AddComponent<eng::Canvas>()->sortOrder = 2;
  canvas->AddComponent<eng::RectTransform>()->Stretch();
  eng::GameObject* money = AddPanel(canvas, "MoneyCanvas", kTopLeft, {1130.0f, 120.0f}, {500.0f, 130.0f},
                                    {0.08f, 0.16f, 0.12f, 0.9f});
  AddLabel(money, "ChangeTitle", "CHANGE", kTopLeft, {250.0f, 30.0f}, {480.0f, 40.0f}, 34.0f);
  cash.changeText = AddLabel(money, "changeText", "$0.00", kTopLeft, {250.0f, 88.0f}, {480.0f, 60.0f}, 48.0f);
  money->SetActive(false);
  cash.MoneyCanvas = money;
  eng::GameObject* bill = AddPanel(canvas, "BillCanvas", kTopLeft, {560.0f, 120.0f}, {600.0f, 130.0f},
                                   {0.1f, 0.1f, 0.14f, 0.9f});
  // Hidden before its text is set: showing it writes the prompt.
  bill->SetActive(false);
  auto* prompt = bill->AddComponent<SetBillText>();
  prompt->myText = AddLabel(bill, "BillText", "", kTopLeft, {300.0f, 65.0f}, {580.0f, 120.0f}, 34.0f);
  cash.BillCanvas = bill;
  return canvas;
}

void BuildTerminal(ShopScene& s, eng::GameObject* canvas, eng::GameObject* world) {
  eng::GameObject* ui = AddPanel(canvas, "TerminalUI", kTopLeft, {700.0f, 560.0f}, {560.0f, 900.0f},
                                 {0.06f, 0.08f, 0.11f, 0.96f});
  ui->GetComponent<eng::Image>()->raycastTarget = true;
  auto* bank = ui->AddComponent<InputBank>();
  AddLabel(ui, "TerminalTitle", "CARD PAYMENT", kTopLeft, {280.0f, 60.0f}, {520.0f, 60.0f}, 40.0f);
  eng::InputField* field = AddInputField(ui, "TerminalInput", "0.00", kTopLeft, {280.0f, 170.0f}, {500.0f, 120.0f});
  // Plain text: the terminal answers in words ("INVALID PRICE", "GOOD PRICE!"); its keypad types
  // only digits and the point.
  field->characterLimit = 16;
  bank->terminalInput = field;
  const float xs[3] = {65.0f, 207.0f, 349.0f}, ys[5] = {255.0f, 397.0f, 539.0f, 681.0f, 823.0f};
  AddKeypad(ui, field, "TermKey", xs, ys, {130.0f, 130.0f});
  eng::Button* ok = AddButton(ui, "TerminalConfirm", "OK", kTopLeft, {485.0f, 681.0f}, {130.0f, 130.0f});
  ok->onClick.AddPersistentListener(bank, "FinishSet");
  ui->SetActive(false);
  s.globals->TerminalUI = ui;

  eng::GameObject* glow = AddBox(world, "PayGlow", {0.0f, 0.03f, 0.0f}, {0.12f, 0.01f, 0.19f},
                                 {0.3f, 1.0f, 0.5f, 0.6f}, false);
  glow->SetActive(false);
  bank->payGlow = glow;
  eng::GameObject* arrow = AddBox(world, "TerminalArrow", {0.0f, 0.25f, 0.0f}, {0.04f, 0.16f, 0.04f},
                                  Rgb(1.0f, 0.85f, 0.1f), false);
  arrow->SetActive(false);
  bank->arrow = arrow;
  s.shop->arrowHelper = arrow;
}

}  // namespace

void BuildPayment(ShopScene& s) {
  eng::GameObject* till = eng::E().Find("CashRegister");
  eng::GameObject* terminal = eng::E().Find("CardTerminal");
  eng::GameObject* drawer = till ? till->GetChild(0) : nullptr;
  if (!drawer || !terminal) {
    eng::Log::Error("Payment: the scene has no till with a drawer or no card terminal; no payment");
    return;
  }
  BuildLooseTemplates();
  auto* cash = till->AddComponent<CashRegisterHandler>();
  s.globals->cashRegisterHandler = cash;
  BuildDrawer(drawer, *cash);
  BuildSpots(till->parent().get(), *cash, till->position());
  eng::GameObject* canvas = BuildPanels(s, *cash);
  BuildTerminal(s, canvas, terminal);

  if (eng::GameObject* view = s.shop->shopCamera.get()) {
    auto* ray = view->AddComponent<CashierRaycast>();
    for (const char* name : {"RunButton", "JumpButton", "StanceButton"})
      if (eng::GameObject* b = eng::E().Find(name)) ray->walkingButtons.push_back(b->self());
  }
}

}  // namespace content
