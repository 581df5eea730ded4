// The drawer, its coins and bills, the paid-out pieces and the card terminal, tapped as the
// register's roles run them: what each tap does in and out of cashier mode and a cash payment,
// and the change and the terminal's answers to the cent.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashRegisterHandler.h"
#include "customers/InputBank.h"
#include "customers/InteractObject.h"
#include "customers/SaleCompletion.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shop_state/SaveGameData.h"

using namespace cust;

namespace {

struct Register {
  Harness h{ReturningPlayer()};
  CashRegisterHandler* cash = nullptr;

  bool Begin() {
    if (!h.Start()) return false;
    StopSpawner();
    cash = GlobalVariables::GlobalVariablesG->cashRegisterHandler.get();
    return cash != nullptr;
  }
  InteractObject& Piece(const std::string& name, int index = 0) {
    int i = 0;
    for (InteractObject* o : eng::E().FindObjectsOfType<InteractObject>(false))
      if (o->gameObject()->name == name && i++ == index) return *o;
    ADD_FAILURE() << "no " << name;
    return *eng::E().FindObjectsOfType<InteractObject>(false).front();
  }
  // A tap as the interact button runs it, then time for its routine (and flights) to run.
  void Tap(InteractObject& o, float wait = 0.05f) {
    o.Interact();
    h.Wait(wait);
  }
  void Modes(bool cashier, bool paying) {
    Shop().currentlyCashierMode = cashier;
    Shop().currentlyCashPayment = paying;
  }
  std::string Label() {
    h.Frames(1);
    return cash->changeText->text;
  }
  bool Busy() const { return GlobalVariables::GlobalVariablesG->InteractProgress; }
  InputBank& Terminal() { return *GlobalVariables::GlobalVariablesG->TerminalUI->GetComponent<InputBank>(); }
};

}  // namespace

TEST(PaymentTaps, EachRoleActsOnlyWhereItsConditionsHold) {
  struct Row {
    const char* object;
    bool cashier, paying;
    const char* toast;  // "" for none
    bool drawerOpens;
  };
  const Row rows[] = {
      {"Drawer", false, false, "", false},
      {"Drawer", false, true, "", false},
      {"Drawer", true, false, "NO CUSTOMER NEARBY!", false},
      {"Drawer", true, true, "", true},
      {"Money 1", false, false, "ENTER CASH REGISTER!", false},
  };
  for (const Row& r : rows) {
    Register reg;
    ASSERT_TRUE(reg.Begin()) << reg.h.error;
    reg.Modes(r.cashier, r.paying);
    const size_t toasts = reg.h.Toasts().size();
    reg.Tap(reg.Piece(r.object));
    const auto after = reg.h.Toasts();
    EXPECT_EQ(after.size() > toasts ? after.back() : "", r.toast) << r.object << r.cashier << r.paying;
    EXPECT_EQ(reg.cash->Drawer()->registerStatus, r.drawerOpens) << r.object << r.cashier << r.paying;
    EXPECT_EQ(reg.cash->MoneyCanvas->activeSelf(), r.drawerOpens);
    EXPECT_FALSE(reg.Busy()) << "nothing holds the interaction after " << r.object;
    EXPECT_TRUE(reg.cash->currentBills.empty());
  }
}

TEST(PaymentTaps, ExactChangeSettlesAndOnePieceTooManyIsRefused) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  reg.Modes(true, true);
  BasketTotalPrice::ValueCents = 330;
  // Shown already: the prompt is written by the bill's choice itself, not only on a show.
  reg.cash->BillCanvas->SetActive(true);
  reg.cash->CalculateBigBill();
  EXPECT_EQ(reg.cash->BillCanvas->GetComponentInChildren<eng::Text>()->text,
            "Customer gave you $10.00\n YOU NEED TO GIVE CHANGE.");
  EXPECT_EQ(reg.Label(), "$6.70");
  for (const char* p : {"Money 5", "Money 1", "Money 0.25", "Money 0.25", "Money 0.1", "Money 0.1"}) {
    reg.Tap(reg.Piece(p));
    EXPECT_TRUE(reg.Busy()) << "held while the piece flies to slotOut";
    reg.h.Wait(0.45f);
  }
  EXPECT_EQ(reg.cash->change, 0);
  EXPECT_EQ(reg.Label(), "$0.00");
  EXPECT_EQ(reg.cash->currentBills.size(), 6u);

  reg.Tap(reg.Piece("Money 0.05"), 0.5f);
  EXPECT_EQ(reg.Label(), "$-0.05");
  InteractObject& taken = reg.Piece("Money 0.05");  // stands in for the customer's taken cash
  taken.DollarBill = false;
  taken.CheckCashAmount = true;
  reg.Tap(taken);
  EXPECT_EQ(reg.h.Toasts().back(), "INVALID AMOUNT!");
  EXPECT_TRUE(Shop().currentlyCashPayment);
  EXPECT_FALSE(reg.Busy());

  // Taken back, the piece flies home and goes; the change is settled again.
  const eng::ObjRef extra = reg.cash->currentBills.back();
  reg.Tap(*extra->GetComponent<InteractObject>(), 0.5f);
  EXPECT_EQ(reg.cash->change, 0);
  EXPECT_EQ(reg.Label(), "$0.00");
  EXPECT_EQ(reg.cash->currentBills.size(), 6u);
  EXPECT_FALSE(extra.get()) << "the piece taken back is gone";
}

TEST(PaymentTaps, APieceTappedWhileItLandsFliesOnlyBack) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  reg.Modes(true, true);
  reg.Tap(reg.Piece("Money 1"), 0.45f);  // at slotOut: the landing flight has begun
  ASSERT_EQ(reg.cash->currentBills.size(), 1u);
  eng::GameObject* piece = reg.cash->currentBills[0].get();
  ASSERT_FALSE(reg.Busy());
  ASSERT_GE(eng::Tweens::Count(piece), 2) << "landing";
  piece->GetComponent<InteractObject>()->Interact();
  reg.h.Wait(0.02f);
  EXPECT_EQ(eng::Tweens::Count(piece), 2) << "only the flight back and its turn";
  reg.h.Wait(0.45f);
  EXPECT_TRUE(reg.cash->currentBills.empty());
  EXPECT_EQ(reg.cash->change, 0);
}

TEST(PaymentTaps, APieceWithNoLandingSpotStaysAtSlotOut) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  reg.Modes(true, true);
  reg.cash->SmallCoinSlots.clear();
  reg.Tap(reg.Piece("Money 0.25"), 1.0f);
  ASSERT_EQ(reg.cash->currentBills.size(), 1u);
  const glm::vec3 at = reg.cash->currentBills[0]->position(), out = reg.cash->slotOut->position();
  EXPECT_LT(glm::length(at - out), 1e-3f);
  EXPECT_EQ(reg.cash->change, -25);
  EXPECT_FALSE(reg.Busy());
}

TEST(PaymentTaps, TheDrawerClosesAtTheCashPaymentsEndOnlyWhenOpen) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  reg.Modes(true, true);
  reg.cash->CloseCashier();
  reg.h.Frames(1);
  EXPECT_NE(reg.cash->registerCash->CurrentState(), "CloseRegister") << "shut already";
  EXPECT_FALSE(Shop().currentlyCashPayment);
  reg.Modes(true, true);
  reg.Tap(reg.Piece("Drawer"));
  ASSERT_TRUE(reg.cash->Drawer()->registerStatus);
  reg.cash->CloseCashier();
  reg.h.Frames(1);
  EXPECT_EQ(reg.cash->registerCash->CurrentState(), "CloseRegister");
  EXPECT_FALSE(reg.cash->Drawer()->registerStatus);
  EXPECT_FALSE(reg.cash->MoneyCanvas->activeSelf());
}

TEST(PaymentTaps, TheTerminalRefusesWrongAmountsAndAnyConfirmWithNobodyPayingByCard) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  InputBank& bank = reg.Terminal();
  BasketTotalPrice::ValueCents = 1250;
  const money::Cents balance = SaveGameData::BalanceCents;
  // Nobody is paying by card: even the right amount does nothing.
  bank.terminalInput->SetText("12.5");
  const size_t toasts = reg.h.Toasts().size();
  bank.FinishSet();
  EXPECT_EQ(reg.h.Toasts().size(), toasts);
  EXPECT_EQ(bank.terminalInput->text(), "12.5");
  EXPECT_TRUE(sale::todaysSales.empty());

  bank.Open();
  bank.payGlow->SetActive(true);
  struct Row {
    const char* typed;
    bool glowAfter;
  };
  for (const Row& r : {Row{"12.49", true}, Row{"abc", false}}) {
    bank.terminalInput->SetText(r.typed);
    bank.FinishSet();
    EXPECT_EQ(bank.terminalInput->text(), "INVALID PRICE") << r.typed;
    EXPECT_EQ(reg.h.Toasts().back(), "INVALID PRICE!") << r.typed;
    EXPECT_EQ(bank.payGlow->activeSelf(), r.glowAfter) << r.typed;
    EXPECT_TRUE(bank.cardPaymentOpen);
  }
  EXPECT_EQ(SaveGameData::BalanceCents, balance);
  EXPECT_TRUE(sale::todaysSales.empty());
  // Typing again replaces the answer instead of following it.
  bank.terminalInput->Type("1");
  EXPECT_EQ(bank.terminalInput->text(), "1");
}
