#include "customers/InteractObject.h"

#include "customers/AnimateObject.h"
#include "customers/CashierTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"
#include "stock/ShopFeedback.h"

namespace {

ShopVariable* Shop() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return s && !s->IsDestroyed() ? s : nullptr;
}

bool CashierMode() {
  const ShopVariable* s = Shop();
  return s && s->currentlyCashierMode;
}

void SetInteractable(bool on) {
  GlobalVariables* g = stock::Hub();
  if (eng::Button* b = g ? g->InteractButton.get() : nullptr) b->interactable = on;
}

}  // namespace

void InteractObject::Start() {
  FindLinks();
  if (gameObject()->name == "DoorOpener") CloseSignAtStart();
}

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
  SetInteractable(false);
  g->InteractProgress = true;
  StartRoutine(InteractDO());
}

eng::Routine InteractObject::InteractDO() {
  co_await eng::WaitSeconds{kTapDelay};
  stock::PlaySfx(kTapClip);
  bool held = false;
  if (CheckCashAmount) held = RoleCheckCashAmount() || held;
  if (DollarBill) held = RoleDollarBill() || held;
  if (ChargebackBill) held = RoleChargebackBill() || held;
  if (CashRegister) held = RoleCashRegister() || held;
  if (BankCard) held = RoleBankCard() || held;
  if (CashHandy) held = RoleCashHandy() || held;
  if (CheckoutItem) held = RoleCheckoutItem() || held;
  if (Door) held = RoleDoor() || held;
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
  if (shop->SellProgress) return false;
  // A tap can come before this item's first frame (it was laid this frame).
  if (!animateObject.get()) animateObject = gameObject()->GetComponent<AnimateObject>();
  AnimateObject* flight = animateObject.get();
  if (!flight) {
    eng::Log::Error("Checkout item " + gameObject()->name + " has no flight; it cannot be scanned");
    return false;
  }
  shop->SellProgress = true;
  Scanned = true;
  if (eng::GameObject* leave = CashierTrigger::LeaveGlobal.get()) leave->SetActive(false);
  if (GlobalVariables* g = stock::Hub()) ++g->ScannedCount;
  flight->MoveToScan();
  return true;  // the scan's bookkeeping clears the flag
}

// The roles below belong to the doors, the sign, the computer and the payment.
bool InteractObject::RoleCheckCashAmount() { return false; }
bool InteractObject::RoleDollarBill() { return false; }
bool InteractObject::RoleChargebackBill() { return false; }
bool InteractObject::RoleCashRegister() { return false; }
bool InteractObject::RoleBankCard() { return false; }
bool InteractObject::RoleCashHandy() { return false; }
bool InteractObject::RoleDoor() { return false; }
bool InteractObject::RoleComputer() { return false; }
bool InteractObject::RoleOpenShop() { return false; }
void InteractObject::CloseSignAtStart() {}
void InteractObject::FindDollarStatus() {}

const eng::MethodTable* InteractObject::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(InteractObject, Interact), ENG_METHOD(InteractObject, Reset)};
  return &table;
}
