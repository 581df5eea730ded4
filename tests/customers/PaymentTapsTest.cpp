// The drawer, its coins and bills, the paid-out pieces and the card terminal, tapped as the
// register's roles run them: what each tap does in and out of cashier mode and a cash payment,
// and the change and the terminal's answers to the cent.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "customers/BasketTotalPrice.h"
#include "customers/CashRegisterHandler.h"
#include "customers/CashierQueue.h"
#include "customers/InputBank.h"
#include "customers/InteractObject.h"
#include "customers/SaleCompletion.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player/MouseLook.h"
#include "shop_state/DailyStats.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/XPFill.h"

using namespace cust;

namespace {

// Drives the register by calling Interact directly on scene pieces, so no aiming or button press
// is involved, then compares toasts, flags and cents. Each case builds its own Register and calls
// Begin first, because cash stays null until then. Modes sets up the situation, Tap runs a role
// and gives its routine time, and Label, Busy and the public fields show the outcome. The total,
// balance, XP and served count are static state outside the struct, so tests write or record them
// before acting.
struct Register {
  Harness h{ReturningPlayer()};
  CashRegisterHandler* cash = nullptr;

  bool Begin() {
    if (!h.Start()) return false;
    StopSpawner();
    cash = GlobalVariables::GlobalVariablesG->cashRegisterHandler.get();
    return cash != nullptr;
  }
  // Returns the index-th interactable with exactly this name, counting from 0; i advances on name
  // matches only, since && stops early. With no match it records a failure and returns some other
  // interactable, because a reference must refer to something, so the checks after it mean little.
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
  // Writes both flags straight into the shop, so a role can be tested without walking into the
  // register zone or having a real customer paying.
  void Modes(bool cashier, bool paying) {
    Shop().currentlyCashierMode = cashier;
    Shop().currentlyCashPayment = paying;
  }
  // Runs one frame before reading, so the label has had an update since the last change.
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
    // A fresh shop per row keeps a drawer opened by one row from showing up in the next.
    Register reg;
    ASSERT_TRUE(reg.Begin()) << reg.h.error;
    reg.Modes(r.cashier, r.paying);
    const size_t toasts = reg.h.Toasts().size();
    reg.Tap(reg.Piece(r.object));
    const auto after = reg.h.Toasts();
    // Compares the last toast only if the list grew during the tap; otherwise an older toast would
    // pass for this tap's answer.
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
  // A total of 330 is paid with the 1000 bill, leaving 670 to give back.
  BasketTotalPrice::ValueCents = 330;
  // Shown already: the prompt is written by the bill's choice itself, not only on a show.
  reg.cash->BillCanvas->SetActive(true);
  reg.cash->CalculateBigBill();
  EXPECT_EQ(reg.cash->BillCanvas->GetComponentInChildren<eng::Text>()->text,
            "Customer gave you $10.00\n YOU NEED TO GIVE CHANGE.");
  EXPECT_EQ(reg.Label(), "$6.70");
  // The pieces add up to the change: 500 + 100 + 25 + 25 + 10 + 10 = 670.
  for (const char* p : {"Money 5", "Money 1", "Money 0.25", "Money 0.25", "Money 0.1", "Money 0.1"}) {
    reg.Tap(reg.Piece(p));
    EXPECT_TRUE(reg.Busy()) << "held while the piece flies to slotOut";
    // The interaction is held during the flight to slotOut, so the next piece is tapped only after
    // this wait has let it go.
    reg.h.Wait(0.45f);
  }
  EXPECT_EQ(reg.cash->change, 0);
  EXPECT_EQ(reg.Label(), "$0.00");
  EXPECT_EQ(reg.cash->currentBills.size(), 6u);

  // Five cents more than owed takes change from 0 to -5. Overpaying is allowed here and refused
  // only when the amount is checked.
  reg.Tap(reg.Piece("Money 0.05"), 0.5f);
  EXPECT_EQ(reg.Label(), "$-0.05");
  InteractObject& taken = reg.Piece("Money 0.05");  // stands in for the customer's taken cash
  taken.DollarBill = false;
  // Swapping these two flags changes the role that Interact runs: the same object now asks for the
  // change to be checked instead of paying out a piece.
  taken.CheckCashAmount = true;
  reg.Tap(taken);
  EXPECT_EQ(reg.h.Toasts().back(), "INVALID AMOUNT!");
  // A refusal leaves the payment open and frees the interaction, so the player can still correct
  // the change.
  EXPECT_TRUE(Shop().currentlyCashPayment);
  EXPECT_FALSE(reg.Busy());

  // Taken back, the piece flies home and goes; the change is settled again.
  const eng::ObjRef extra = reg.cash->currentBills.back();
  // The piece paid last is the extra 5 cents; tapping it adds them back, so change goes from -5 to
  // 0.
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
  // Called directly instead of through Tap, so that the tweens can be counted after 0.02 s, while
  // the flight back is still running.
  piece->GetComponent<InteractObject>()->Interact();
  reg.h.Wait(0.02f);
  // At least two landing tweens were running before the tap. Had they survived beside the two new
  // ones, the count would be 4 or more and both flights would pull at the piece.
  EXPECT_EQ(eng::Tweens::Count(piece), 2) << "only the flight back and its turn";
  reg.h.Wait(0.45f);
  EXPECT_TRUE(reg.cash->currentBills.empty());
  // No bill was chosen in this test, so change began at 0, fell to -100 and came back.
  EXPECT_EQ(reg.cash->change, 0);
}

TEST(PaymentTaps, APieceWithNoLandingSpotStaysAtSlotOut) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  reg.Modes(true, true);
  // With no slots for small coins the second flight has no target, but the piece must still count
  // as paid out and release the interaction.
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
  // CloseCashier cleared the cash payment flag, and the drawer opens only with both flags set.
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
  // The typed amount equals the total, so only the missing card payment can stop this confirm. It
  // gives no toast, leaves the text alone and records no sale.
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
  // The rows share one open terminal and their order matters: 12.49 is a number but the wrong one
  // and leaves the glow on, then abc, which is no number, turns it off.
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

TEST(PaymentTaps, ACardSaleCompletesOnceReturnsTheCameraAndEndsTheDayTwoSecondsAfterTheFifteenth) {
  Register reg;
  ASSERT_TRUE(reg.Begin()) << reg.h.error;
  NPC* served = NewCustomer(Shop().LeaveWaypoints[0]->position());
  reg.h.Frames(1);
  CashierQueue& queue = *Shop().cashierQueue;
  queue.NPC_QUEUE = {served->ref()};
  queue.currentNPC = served->ref();
  // Puts the customer at the head of the queue by hand, as the one being served, which skips the
  // walk to the counter.
  queue.customerInProgress = true;
  BasketTotalPrice::ValueCents = 1250;
  // One short of fifteen, so this single sale also sets off the end of the day.
  DailyStats::customerServed = 14;
  eng::GameObject* cam = Shop().shopCamera.get();
  cam->SetActive(true);
  Shop().currentlyCashierMode = true;
  reg.h.Frames(1);
  served->BankCard->SetActive(true);
  reg.Tap(*served->BankCard->GetComponent<InteractObject>(), 1.1f);
  InputBank& bank = reg.Terminal();
  ASSERT_TRUE(bank.cardPaymentOpen);
  ASSERT_TRUE(GlobalVariables::GlobalVariablesG->TerminalUI->activeSelf());
  const money::Cents balance = SaveGameData::BalanceCents;
  const float xp = XPFill::fill;
  // Fixes the next random integer, so the customer's remark checked below does not depend on
  // chance.
  eng::E().random.ScriptInts({3});
  bank.terminalInput->SetText("12.50");
  bank.FinishSet();

  const auto toasts = reg.h.Toasts();
  ASSERT_GE(toasts.size(), 2u);
  EXPECT_EQ(toasts[toasts.size() - 2], "SOLD  $12.50");
  EXPECT_EQ(toasts.back(), "I love this shop!");
  EXPECT_EQ(SaveGameData::BalanceCents, balance + 1250);
  EXPECT_NEAR(XPFill::fill, xp + 0.03f, 1e-5f);
  EXPECT_EQ(sale::todaysSales.size(), 1u);
  EXPECT_TRUE(served->occupiedTransforms.empty()) << "its counter spots are the next customer's now";
  EXPECT_FALSE(bank.cardPaymentOpen);
  EXPECT_FALSE(GlobalVariables::GlobalVariablesG->TerminalUI->activeSelf());
  EXPECT_FALSE(reg.Busy());
  EXPECT_EQ(served->gameObject()->tag, "deathNPC");
  EXPECT_FALSE(queue.currentNPC.get());
  EXPECT_EQ(BasketTotalPrice::ValueCents, 0);
  // A second confirm finds no card payment open.
  bank.terminalInput->SetText("0");
  // The total is 0 after the sale, so a typed 0 would match it; only the closed card payment keeps
  // a second sale from being recorded.
  bank.FinishSet();
  EXPECT_EQ(sale::todaysSales.size(), 1u);

  // The camera ends at its return pose and the look, back on, keeps it.
  reg.h.Wait(1.1f);
  EXPECT_TRUE(Shop().shopMouse->enabled());
  reg.h.Frames(3);
  const glm::vec3 e = cam->localEulerAngles();
  EXPECT_NEAR(e.x, 15.533f, 0.01f);
  // Euler angles are read back here in the 0 to 360 range, so a yaw of -83.275 appears as 276.725.
  EXPECT_NEAR(e.y, 360.0f - 83.275f, 0.01f);

  // 15 served: the day ends 2 s after the sale, not before.
  EXPECT_FALSE(GlobalVariables::GlobalVariablesG->endDayActive);
  // 1.1 s, three frames (0.05 s) and 0.75 s make 1.9 s; the next 0.15 s passes the 2 s mark.
  reg.h.Wait(0.75f);  // 1.9 s after the sale
  EXPECT_FALSE(GlobalVariables::GlobalVariablesG->endDayActive);
  reg.h.Wait(0.15f);
  EXPECT_TRUE(GlobalVariables::GlobalVariablesG->endDayActive);
  EXPECT_TRUE(GlobalVariables::GlobalVariablesG->nextDay->activeSelf());
}
