/*
 * Runs what happens when the player taps an object in the shop. Interact takes the shared
 * InteractProgress flag and starts InteractDO, which runs the object's roles and clears the flag
 * unless one of them reports an action still under way. Such an action clears it later, through
 * Reset at the end of a tween or from the code that finishes the scan or card sale. Cash payments
 * meet in the register's change: pieces paid out lower it, pieces taken back raise it, and the
 * payment can finish only at zero.
 */
#include "customers/InteractObject.h"

#include <algorithm>

#include "customers/AnimateObject.h"
#include "customers/CashRegisterHandler.h"
#include "customers/CashierQueue.h"
#include "customers/CashierTrigger.h"
#include "customers/DollarStatus.h"
#include "customers/InputBank.h"
#include "customers/NPC.h"
#include "engine/core/Random.h"
#include "engine/services/HighlightRayTrigger.h"
#include "player/MouseLook.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"
#include "stock/ShopFeedback.h"

namespace {

// A destroyed shop counts as none, so callers need only a null test.
ShopVariable* Shop() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return s && !s->IsDestroyed() ? s : nullptr;
}

// True only when a shop exists, so a role that has passed this test can use Shop() without a null
// check.
bool CashierMode() {
  const ShopVariable* s = Shop();
  return s && s->currentlyCashierMode;
}

bool CashPayment() {
  const ShopVariable* s = Shop();
  return s && s->currentlyCashPayment;
}

CashRegisterHandler* Cash() {
  GlobalVariables* g = stock::Hub();
  return g ? g->cashRegisterHandler.get() : nullptr;
}

void Show(const eng::ObjRef& r, bool on) {
  if (eng::GameObject* o = r.get(); o && !o->IsDestroyed()) o->SetActive(on);
}

constexpr glm::vec3 kTerminalCameraPosition{0.072f, 1.232f, 0.339f};
constexpr glm::vec3 kTerminalCameraEuler{26.245f, -83.333f, -0.301f};
constexpr glm::vec3 kSignOpen{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kSignClosed{0.0f, -180.0f, 0.0f};
constexpr int kCoinClips[2] = {20, 21};
constexpr int kBillClip = 22;
constexpr int kCashClip = 23;
constexpr int kDoorOpenClip = 12;
constexpr int kDoorCloseClip = 13;

void SetInteractable(bool on) {
  GlobalVariables* g = stock::Hub();
  if (eng::Button* b = g ? g->InteractButton.get() : nullptr) b->interactable = on;
}

}  // namespace

void InteractObject::Start() {
  FindLinks();
  // The sign is recognised by its object name, so renaming that object would skip its closing at
  // the start.
  if (gameObject()->name == kSignName) CloseSignAtStart();
}

// Reads the role flags, so they must be set before Start. Roles that may be tapped earlier look up
// their link again.
void InteractObject::FindLinks() {
  eng::GameObject* g = gameObject();
  if (CheckoutItem) animateObject = g->GetComponent<AnimateObject>();
  if (CashRegister) registerAnimator = g->GetComponent<eng::Animator>();
  if (DollarBill || ChargebackBill) FindDollarStatus();
}

void InteractObject::Interact() {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  // A refused tap leaves the button as it was: turning it off here would leave nothing to
  // turn it on again.
  if (g->InteractProgress) return;
  // The button is off only until the roles have run, while InteractProgress can stay set much
  // longer. In between, the button responds but Interact refuses the tap.
  SetInteractable(false);
  g->InteractProgress = true;
  StartRoutine(InteractDO());
}

eng::Routine InteractObject::InteractDO() {
  co_await eng::WaitSeconds{kTapDelay};
  stock::PlaySfx(kTapClip);
  bool held = false;
  // The role call stands left of || so that it runs even when an earlier role already holds the
  // flag.
  if (CheckCashAmount) held = RoleCheckCashAmount() || held;
  if (DollarBill) held = RoleDollarBill() || held;
  if (ChargebackBill) held = RoleChargebackBill() || held;
  if (CashRegister) held = RoleCashRegister() || held;
  if (BankCard) held = RoleBankCard() || held;
  if (CashHandy) held = RoleCashHandy() || held;
  if (CheckoutItem) held = RoleCheckoutItem() || held;
  if (Door) held = RoleDoor() || held;
  // An object that is also a Door runs only its door role, not these two.
  if (Computer && !Door) held = RoleComputer() || held;
  if (OpenShop && !Door) held = RoleOpenShop() || held;
  SetInteractable(true);
  if (!held) Reset();
}

void InteractObject::Reset() {
  if (GlobalVariables* g = stock::Hub()) g->InteractProgress = false;
}

bool InteractObject::RoleCheckoutItem() {
  ShopVariable* shop = Shop();
  if (!CashierMode()) {
    stock::Toast(kEnterCashier);
    return false;
  }
  // One scan at a time: a tap during another is dropped without a toast. Returning false still
  // frees InteractProgress for the next tap.
  if (shop->SellProgress) return false;
  // A tap can come before this item's first frame (it was laid this frame).
  if (!animateObject.get()) animateObject = gameObject()->GetComponent<AnimateObject>();
  AnimateObject* flight = animateObject.get();
  if (!flight) {
    eng::Log::Error("Checkout item " + gameObject()->name + " has no flight; it cannot be scanned");
    return false;
  }
  // Set only once the flight is known to exist; otherwise a failed tap would block all later
  // scans.
  shop->SellProgress = true;
  Scanned = true;
  if (eng::GameObject* leave = CashierTrigger::LeaveGlobal.get()) leave->SetActive(false);
  if (GlobalVariables* g = stock::Hub()) ++g->ScannedCount;
  flight->MoveToScan();
  return true;  // the scan's bookkeeping clears the flag
}

bool InteractObject::RoleCheckCashAmount() {
  if (!CashierMode() || !CashPayment()) return false;
  CashRegisterHandler* cash = Cash();
  // The change is in whole cents, so the test is exact. Paying out too much makes it negative,
  // which is refused just like too little until pieces are taken back.
  if (cash && cash->change == 0)
    cash->FinishCashPayment();
  else
    stock::Toast(kInvalidAmount);
  return false;
}

bool InteractObject::RoleDollarBill() {
  if (!CashierMode()) {
    stock::Toast(kEnterRegister);
    return false;
  }
  CashRegisterHandler* cash = Cash();
  // Start may not have run yet when the piece is tapped.
  if (!dollarStatus.get()) FindDollarStatus();
  const DollarStatus* value = dollarStatus.get();
  eng::GameObject* tmpl = value ? value->moneyType.get() : nullptr;
  eng::GameObject* out = cash ? cash->slotOut.get() : nullptr;
  if (!tmpl || !out) {
    eng::Log::Error("Drawer piece " + gameObject()->name + " has no loose piece or no slotOut; nothing paid out");
    return false;
  }
  eng::GameObject* self = gameObject();
  eng::GameObject* piece = eng::E().Instantiate(tmpl, self->position(), self->rotation());
  // There is one tempMoney per drawer piece. InteractProgress stays set until FinishDollar has
  // read it, so a second tap cannot replace it in flight.
  tempMoney = piece->self();
  // The loose piece inherits the fly-back target, so a later tap sends it to the place this drawer
  // piece names.
  if (InteractObject* loose = piece->GetComponent<InteractObject>()) loose->myFlyBack = myFlyBack;
  if (auto* light = piece->GetComponent<eng::HighlightRayTrigger>()) {
    const ShopVariable* shop = Shop();
    light->camera = shop ? shop->shopCamera : eng::ObjRef();
  }
  // The callback holds a ref and tests it, because this object may be gone when the flight ends.
  const eng::Ref<InteractObject> me = ref();
  eng::Tweens::Move(piece, out->position(), kFlightSeconds).SetEase(eng::Ease::InSine).OnComplete([me] {
    if (InteractObject* p = me.get()) p->FinishDollar();
  });
  // Listed as soon as it is made, since DeductPayment destroys only pieces it finds in this list.
  cash->currentBills.push_back(piece->self());
  return true;  // until the piece reaches slotOut
}

// The second leg, from slotOut to a random spot. It does not hold InteractProgress: Reset runs as
// the leg starts, so the next piece can be tapped while this one is landing.
void InteractObject::FinishDollar() {
  CashRegisterHandler* cash = Cash();
  eng::GameObject* piece = tempMoney.get();
  const DollarStatus* value = dollarStatus.get();
  if (cash && piece && value) {
    const std::vector<eng::ObjRef>& spots = value->Coin ? cash->SmallCoinSlots : cash->BigCoinSlots;
    // With no spot the piece stays at slotOut (the load logged it).
    if (!spots.empty())
      if (eng::GameObject* spot = spots[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(spots.size())))].get())
        eng::Tweens::Move(piece, spot->position(), kFlightSeconds).SetEase(eng::Ease::InSine);
    eng::Tweens::LocalRotate(piece, {0.0f, -90.0f, 0.0f}, kPieceTurnSeconds).SetEase(eng::Ease::Linear);
    // With 350 cents still owed, a 100-cent piece leaves 250.
    cash->change -= value->DollarValue;
    // The upper bound is exclusive, hence the + 1: a coin plays clip 20 or 21.
    stock::PlaySfx(value->Coin ? eng::Random::Range(kCoinClips[0], kCoinClips[1] + 1) : kBillClip);
  }
  Reset();
}

bool InteractObject::RoleChargebackBill() {
  if (!CashierMode() || !CashPayment()) return false;
  eng::GameObject* self = gameObject();
  // A piece tapped while it still lands: its landing must not fight the flight back.
  eng::Tweens::Kill(self);
  eng::Tweens::LocalRotate(self, glm::vec3(0.0f), kPieceTurnSeconds).SetEase(eng::Ease::Linear);
  eng::GameObject* back = myFlyBack.get();
  if (!back) {
    DeductPayment();
    // DeductPayment has already cleared the flag, so true here only skips a second Reset.
    return true;
  }
  const eng::Ref<InteractObject> me = ref();
  eng::Tweens::Move(self, back->position(), kFlightSeconds).SetEase(eng::Ease::InSine).OnComplete([me] {
    if (InteractObject* p = me.get()) p->DeductPayment();
  });
  return true;  // until it has flown back
}

// The reverse of FinishDollar: with 250 cents owed, taking back a 100-cent piece makes it 350.
void InteractObject::DeductPayment() {
  CashRegisterHandler* cash = Cash();
  if (!dollarStatus.get()) FindDollarStatus();
  if (cash && dollarStatus.get()) cash->change += dollarStatus->DollarValue;
  // Cleared before the early returns below, so taps work again whichever way this ends.
  Reset();
  if (!cash) return;
  const auto it = std::find(cash->currentBills.begin(), cash->currentBills.end(), gameObject()->self());
  if (it == cash->currentBills.end()) return;
  cash->currentBills.erase(it);
  // The list entry goes first, so currentBills keeps no reference to a destroyed piece.
  eng::E().Destroy(gameObject());
}

bool InteractObject::RoleCashRegister() {
  if (!CashierMode()) return false;
  if (!CashPayment()) {
    stock::Toast(kNoCustomer);
    return false;
  }
  eng::Log::Info("HERE");
  CashRegisterHandler* cash = Cash();
  // The flag flips first, so the animation and the money canvas both follow the new state: the
  // first tap opens and shows, the next closes and hides.
  registerStatus = !registerStatus;
  if (eng::Animator* a = registerAnimator.get()) a->Play(registerStatus ? "OpenRegister" : "CloseRegister");
  if (cash) Show(cash->MoneyCanvas, registerStatus);
  stock::PlaySfx(CashRegisterHandler::kDrawerClip);
  return false;
}

bool InteractObject::RoleBankCard() {
  ShopVariable* shop = Shop();
  GlobalVariables* g = stock::Hub();
  const CashierQueue* queue = shop ? shop->cashierQueue.get() : nullptr;
  NPC* served = queue ? queue->currentNPC.get() : nullptr;
  InputBank* terminal = g && g->TerminalUI ? g->TerminalUI->GetComponent<InputBank>() : nullptr;
  // Only the served customer's card, once held out after the last scan, opens a card payment.
  if (!CashierMode() || !served || !terminal || served->BankCard != gameObject()->self()) return false;
  // Empties the field before the terminal is shown and sets the flag without which FinishSet
  // ignores the confirm button.
  terminal->Open();
  if (MouseLook* look = shop->shopMouse.get()) look->SetEnabled(false);
  Show(g->TouchRig, false);
  Show(CashierTrigger::LeaveGlobal, false);
  Show(served->BankGlow, false);
  Show(shop->arrowHelper, true);
  if (eng::GameObject* cam = shop->shopCamera.get()) {
    eng::Tweens::LocalMove(cam, kTerminalCameraPosition, kTerminalSeconds);
    eng::Tweens::LocalRotate(cam, kTerminalCameraEuler, kTerminalSeconds);
  }
  Show(g->TerminalUI, true);
  Show(terminal->payGlow, true);
  return true;  // until the card sale completes
}

bool InteractObject::RoleCashHandy() {
  if (!CashierMode()) {
    stock::Toast(kEnterRegister);
    return false;
  }
  ShopVariable* shop = Shop();
  // Opens the way for the drawer, the take-back of pieces and the amount check, which all refuse
  // to work without a cash payment.
  shop->currentlyCashPayment = true;
  Show(CashierTrigger::LeaveGlobal, false);
  stock::Toast(kCashOpened);
  stock::PlaySfx(kCashClip);
  if (CashRegisterHandler* cash = Cash()) cash->CalculateBigBill();
  const CashierQueue* queue = shop->cashierQueue.get();
  const NPC* served = queue ? queue->currentNPC.get() : nullptr;
  eng::GameObject* held = served ? served->CashHandy.get() : nullptr;
  if (InteractObject* taken = held ? held->GetComponent<InteractObject>() : nullptr) {
    // The cash in the customer's hand changes role: the next tap on it confirms the amount.
    // InteractDO tests CheckCashAmount before CashHandy, so the tap that sets it here does not
    // also confirm.
    taken->CashHandy = false;
    taken->CheckCashAmount = true;
  }
  return false;
}

bool InteractObject::RoleDoor() {
  if (GlobalVariables* g = stock::Hub()) g->InteractProgress = true;
  stock::PlaySfx(currentStatus ? kDoorCloseClip : kDoorOpenClip);
  // The clip and the target angles both depend on the old state, so currentStatus flips only after
  // they are chosen: an open door plays clip 13 and turns to doorClose.
  const glm::vec3 to = currentStatus ? doorClose : doorOpen;
  currentStatus = !currentStatus;
  const eng::Ref<InteractObject> me = ref();
  eng::Tweens::LocalRotate(gameObject(), to, kTurnSeconds).SetEase(eng::Ease::Linear).OnComplete([me] {
    if (InteractObject* d = me.get()) d->Reset();
  });
  return true;  // until the turn ends
}

bool InteractObject::RoleComputer() {
  Show(targetTurnOn, true);
  return false;
}

// The sign clears nothing when its turn ends: a late clear would release whatever tap began
// during the turn (a door, a piece, the terminal).
void InteractObject::TurnSign(bool open) {
  // Only the picture takes 0.4 s; the sign's state and the shop's Open flag change at once.
  eng::Tweens::LocalRotate(gameObject(), open ? kSignOpen : kSignClosed, kTurnSeconds).SetEase(eng::Ease::Linear);
  currentStatus = open;
  if (ShopVariable* shop = Shop()) shop->Open = open;
  GlobalVariables* g = stock::Hub();
  if (eng::Button* eraser = g ? g->EraserButton.get() : nullptr) eraser->interactable = true;
}

void InteractObject::FlipSign() {
  TurnSign(!currentStatus);
  // TurnSign has already stored the new state, so the toast names what the shop has just become.
  stock::Toast(currentStatus ? kShopOpened : kShopClosed);
}

bool InteractObject::RoleOpenShop() {
  FlipSign();
  return false;
}

// Goes straight to TurnSign, so the closing at the start shows no toast.
void InteractObject::CloseSignAtStart() { TurnSign(false); }

void InteractObject::FindDollarStatus() { dollarStatus = gameObject()->GetComponent<DollarStatus>(); }

const eng::MethodTable* InteractObject::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(InteractObject, Interact), ENG_METHOD(InteractObject, Reset),
                                      ENG_METHOD(InteractObject, FinishDollar), ENG_METHOD(InteractObject, DeductPayment)};
  return &table;
}
