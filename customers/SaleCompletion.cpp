/*
 * Closes a main-register sale, paid or unpaid, and readies the register for the next customer.
 * CompleteMainSale credits the total, clears the counter, gives up the customer's spots, counts it
 * and sends it off; EndUnpaidMainSale does the clearing and releasing with no money credited and
 * nobody counted as served. Both work on the shared state in ShopVariable, the hub and
 * BasketTotalPrice, and both go through ClearCounter, which zeroes the total. EndDayCheck runs
 * later as a routine on the register.
 */
#include "customers/SaleCompletion.h"

#include <vector>

#include "customers/BasketTotalPrice.h"
#include "customers/CashRegisterHandler.h"
#include "customers/CashierQueue.h"
#include "customers/CashierTrigger.h"
#include "customers/InputBank.h"
#include "customers/NPC.h"
#include "customers/Occupy.h"
#include "customers/SaleCounting.h"
#include "engine/anim/Animator.h"
#include "engine/core/EulerAngles.h"
#include "engine/ui/InputField.h"
#include "player/MouseLook.h"
#include "shop_state/DailyStats.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "shop_state/XPFill.h"
#include "stock/ShopFeedback.h"

namespace sale {

namespace {

// Where the card sale puts the cashier camera back.
constexpr glm::vec3 kCameraPosition{0.598f, 1.17f, 0.084f};
constexpr glm::vec3 kCameraEuler{15.533f, -83.275f, -0.28f};

void Show(const eng::ObjRef& o, bool on) {
  if (eng::GameObject* g = o.get(); g && !g->IsDestroyed()) g->SetActive(on);
}

// Picks out the live objects before destroying the first, so nothing that a Destroy sets off can
// disturb the walk over the list.
void DestroyAll(const std::vector<eng::ObjRef>& objects) {
  std::vector<eng::GameObject*> alive;
  for (const eng::ObjRef& r : objects)
    if (eng::GameObject* o = r.get(); o && !o->IsDestroyed()) alive.push_back(o);
  for (eng::GameObject* o : alive) eng::E().Destroy(o);
}

void ClearCashPieces(CashRegisterHandler& cash) {
  for (auto it = cash.currentBills.rbegin(); it != cash.currentBills.rend(); ++it)
    if (eng::GameObject* piece = it->get()) {
      // The tween goes first, so none is left moving a piece that is being destroyed.
      eng::Tweens::Kill(piece);
      eng::E().Destroy(piece);
    }
  cash.currentBills.clear();
  cash.change = cash.changeFixed = cash.billWeUse = 0;
}

// The look comes back only once the camera has returned, from the pose it returned to: on at
// once, it would write its old angles over the return.
void ReturnCamera(ShopVariable& shop) {
  eng::GameObject* cam = shop.shopCamera.get();
  if (!cam) return;
  // The callback runs a second later, so it holds a Ref and looks the object up again instead of
  // keeping a raw pointer.
  const eng::Ref<MouseLook> look = shop.shopMouse;
  eng::Tweens::LocalMove(cam, kCameraPosition, kCameraReturnSeconds);
  eng::Tweens::LocalRotate(cam, kCameraEuler, kCameraReturnSeconds).OnComplete([look] {
    if (MouseLook* m = look.get()) {
      m->Reseed();
      m->SetEnabled(true);
    }
  });
}

// The customer's goods on the counter and the screen's rows and total go.
void ClearCounter(NPC& c, ShopVariable& shop) {
  DestroyAll(*c.myBasketItems.shared());
  c.myBasketItems.clear();
  if (BasketTotalPrice::globalBasket) {
    DestroyAll(*BasketTotalPrice::globalBasket);
    BasketTotalPrice::globalBasket->clear();
  }
  // Counted down from the last row, so a removal cannot shift the index of a row still to come.
  if (eng::GameObject* rows = shop.ShopUIContent.get())
    for (size_t i = rows->childCount(); i-- > 0;)
      if (eng::GameObject* row = rows->GetChild(i)) eng::E().Destroy(row);
  BasketTotalPrice::ValueCents = 0;
}

}  // namespace

void CompleteMainSale(Payment payment) {
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  GlobalVariables* g = stock::Hub();
  CashierQueue* queue = shop ? shop->cashierQueue.get() : nullptr;
  NPC* c = queue ? queue->currentNPC.get() : nullptr;
  // The shop, the hub and the customer are tested before anything is changed, so a refused call
  // leaves no sale half done.
  if (!shop || !g || !c || c->IsDestroyed()) {
    eng::Log::Error("A sale was completed with nobody being served; nothing done");
    return;
  }
  const bool cash = payment == Payment::Cash;
  CashRegisterHandler* register_ = g->cashRegisterHandler.get();
  InputBank* terminal = g->TerminalUI ? g->TerminalUI->GetComponent<InputBank>() : nullptr;
  // A copy taken before ClearCounter sets the source to 0; the toast, the balance and the sales
  // entry all use this one figure.
  const money::Cents total = BasketTotalPrice::ValueCents;

  if (cash && register_) ClearCashPieces(*register_);
  if (!cash && terminal)
    if (eng::InputField* f = terminal->terminalInput.get()) f->SetText(InputBank::kGoodField);
  if (eng::Animator* a = c->npcAnimator.get()) {
    a->Play("Movement");
    a->SetLayerWeight(1, 1.0f);
  }
  Show(c->Bag, true);
  if (cash) {
    Show(c->CashGlow, false);
    Show(c->CashHandy, false);
  } else {
    Show(c->BankGlow, false);
    Show(c->BankCard, false);
    if (terminal) Show(terminal->payGlow, false);
  }
  // A cash sale does not send the camera back here, so the look can return at once; a card sale
  // leaves that to ReturnCamera.
  if (cash)
    if (MouseLook* m = shop->shopMouse.get()) m->SetEnabled(true);
  stock::PlaySfx(kSoldClip);
  stock::Toast(kSoldToast + money::FormatF2(total));
  if (!cash) ReturnCamera(*shop);
  SaveGameData::AddBalanceCents(total);
  todaysSales.push_back({payment, total});
  ClearCounter(*c, *shop);
  if (!cash) eng::Log::Info("PRICE ACCEPTED");
  c->gameObject()->tag = "deathNPC";
  // ShopItemGiver sets counted when it lets the customer in. Testing it here and then clearing it
  // keeps CurrentPeopleInside from dropping twice for one customer.
  if (c->counted) --shop->CurrentPeopleInside;
  c->counted = false;
  for (const eng::ObjRef& r : c->occupiedTransforms)
    if (Occupy* o = r ? r->GetComponent<Occupy>() : nullptr) o->Occupied = false;
  c->occupiedTransforms.clear();  // they are the next customer's now: its exit must not free them
  Show(g->TouchRig, true);
  Show(CashierTrigger::LeaveGlobal, true);
  g->InteractProgress = false;
  Show(c->Basket, false);
  // Raises customerServed, which EndDayCheck reads, so it has to come before that routine's test.
  customers::CountAndReview(*c, customers::kMainReviews);
  c->LeaveAfterSale();
  queue->SaleDone(*c);
  XPFill::AddFill(kSaleXP);
  if (cash) {
    if (register_) Show(register_->BillCanvas, false);
  } else if (terminal) {
    Show(terminal->arrow, false);
    terminal->cardPaymentOpen = false;
  }
  // Both checks run on the register: the terminal's screen hides below, which would end one
  // running there.
  if (register_ && register_->gameObject()->activeInHierarchy()) register_->StartRoutine(EndDayCheck());
  if (cash && register_) register_->CloseCashier();
  if (!cash) Show(g->TerminalUI, false);
}

void EndUnpaidMainSale(NPC& c) {
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  GlobalVariables* g = stock::Hub();
  if (!shop || shop->IsDestroyed() || !g || g->IsDestroyed()) return;  // the register goes too
  eng::Log::Info("Customer " + c.gameObject()->name + " was removed before it paid; the register is free");
  ClearCounter(c, *shop);
  // A scan in flight ends with its item, and the terminal or the drawer held the interaction.
  bool held = shop->SellProgress;
  // held already has the old value, so a scan cut short still releases InteractProgress further
  // down.
  shop->SellProgress = false;
  // ScanComplete compares these two to find the last item, so old counts must not carry over to
  // the next customer.
  g->BasketCount = g->ScannedCount = 0;
  InputBank* terminal = g->TerminalUI ? g->TerminalUI->GetComponent<InputBank>() : nullptr;
  if (terminal && terminal->cardPaymentOpen) {
    held = true;
    terminal->cardPaymentOpen = false;
    Show(terminal->payGlow, false);
    Show(terminal->arrow, false);
    Show(g->TerminalUI, false);
    Show(g->TouchRig, true);
    ReturnCamera(*shop);
  }
  if (CashRegisterHandler* register_ = g->cashRegisterHandler.get(); register_ && shop->currentlyCashPayment) {
    ClearCashPieces(*register_);
    Show(register_->BillCanvas, false);
    register_->CloseCashier();
  }
  if (held) g->InteractProgress = false;
  if (shop->currentlyCashierMode) Show(CashierTrigger::LeaveGlobal, true);
}

eng::Routine EndDayCheck() {
  co_await eng::WaitSeconds{kDayEndDelay};
  // With 14 served it stops here; from the 15th on it continues and sets the flag that holds
  // NPC_Spawner.
  if (DailyStats::customerServed < static_cast<float>(kCustomersPerDay)) co_return;
  GlobalVariables* g = stock::Hub();
  // Looked up after the wait, since the hub may have gone in those two seconds.
  if (!g) co_return;
  g->endDayActive = true;
  if (eng::GameObject* summary = g->nextDay.get()) summary->SetActive(true);
}

}  // namespace sale
