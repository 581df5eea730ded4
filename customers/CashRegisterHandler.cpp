/*
 * Runs the cash side of a sale. CalculateBigBill picks a bill for the basket total and sets the
 * change, Update writes that change to its label each frame, FinishCashPayment hands over to the
 * shared sale completion, and CloseCashier shuts the drawer and clears the payment flags.
 */
#include "customers/CashRegisterHandler.h"

#include "customers/BasketTotalPrice.h"
#include "customers/InteractObject.h"
#include "customers/SaleCompletion.h"
#include "customers/SetBillText.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "shop_state/ShopVariable.h"
#include "stock/ShopFeedback.h"

std::optional<money::Cents> CashRegisterHandler::BillFor(money::Cents total) {
  // Relies on kBills being in ascending order, so the first match is the smallest. A total of 1000
  // gives 2000, as an equal bill does not count; 10000 gives none.
  for (money::Cents bill : kBills)
    if (total < bill) return bill;
  return std::nullopt;
}

std::string CashRegisterHandler::ChangeLabel(money::Cents owed) { return "$" + money::FormatF2(owed); }

// The sales list lives outside this object, so it is emptied whenever a register is created.
void CashRegisterHandler::Awake() { sale::todaysSales.clear(); }

void CashRegisterHandler::Start() {
  // A piece with nowhere to land would stop at slotOut; say so at once rather than at a sale.
  if (SmallCoinSlots.empty()) eng::Log::Error("CashRegisterHandler: no landing spot for coins; paid-out coins stay at slotOut");
  if (BigCoinSlots.empty()) eng::Log::Error("CashRegisterHandler: no landing spot for bills; paid-out bills stay at slotOut");
}

void CashRegisterHandler::Update() {
  if (eng::Text* t = changeText.get()) t->text = ChangeLabel(change);
}

InteractObject* CashRegisterHandler::Drawer() const {
  eng::GameObject* first = gameObject()->GetChild(0);
  return first ? first->GetComponent<InteractObject>() : nullptr;
}

void CashRegisterHandler::CalculateBigBill() {
  // For a total of 1235 the bill is 2000 and both change fields become 765. changeFixed keeps that
  // figure while change moves with the payout.
  if (const auto bill = BillFor(BasketTotalPrice::ValueCents)) {
    billWeUse = *bill;
    change = changeFixed = *bill - BasketTotalPrice::ValueCents;
  }
  if (eng::GameObject* prompt = BillCanvas.get()) {
    prompt->SetActive(true);
    // Shown already, it gets no enable: write the text here too.
    if (SetBillText* text = prompt->GetComponent<SetBillText>()) text->Refresh();
  }
}

void CashRegisterHandler::FinishCashPayment() { sale::CompleteMainSale(sale::Payment::Cash); }

void CashRegisterHandler::CloseCashier() {
  InteractObject* drawer = Drawer();
  // Shut by the player already, the drawer does not close a second time.
  if (eng::Animator* a = registerCash.get(); a && drawer && drawer->registerStatus) a->Play("CloseRegister");
  if (ShopVariable* shop = ShopVariable::ShopGlobal.get()) shop->currentlyCashPayment = false;
  // Cleared only after the animation check above, which reads it to tell whether the drawer is
  // still open.
  if (drawer) drawer->registerStatus = false;
  if (eng::GameObject* panel = MoneyCanvas.get()) panel->SetActive(false);
  stock::PlaySfx(kDrawerClip);
  if (GlobalVariables* g = stock::Hub()) g->InteractProgress = false;
}
