// The queue and the counter: one customer served at a time, the lay-out onto the counter spots,
// the scan's booking (rows, total, profit, the way of paying) and a new day with a total
// pending.
#include <gtest/gtest.h>

#include "RegisterSupport.h"
#include "customers/AnimateObject.h"
#include "customers/CheckoutItemParts.h"
#include "customers/CashRegisterHandler.h"
#include "customers/InputBank.h"
#include "customers/BasketSellData.h"
#include "customers/PaymentRule.h"
#include "customers/SellData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/MouseLook.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/DayFinalizerData.h"

using namespace cust;

namespace {

// An open shop with Cookies on a shelf and nobody coming unless a test makes them.
struct OpenShop {
  Harness h{ReturningPlayer()};
  explicit OpenShop(int cookies) {
    EXPECT_TRUE(h.Start());
    StopSpawner();
    StockedShelf(h, "Cookies", cookies);
    Shop().Open = true;
  }
};

bool Called(NPC* c) { return Queue().currentNPC.get() == c; }

std::vector<std::pair<std::string, std::string>> Rows() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const eng::ObjRef& r : Shop().ShopUIContent->children())
    if (r.get() && !r->IsDestroyed())
      if (const BasketSellData* d = r->GetComponent<BasketSellData>()) out.emplace_back(d->ItemUI->text, d->PriceUI->text);
  return out;
}

}  // namespace

// While A is served, B and C stand at their spots outside the queue; after A, exactly one joins
// and is called, the other waits on.
TEST(Counter, OneCustomerIsServedAtATime) {
  OpenShop s(3);
  EnterZone(s.h);
  NPC* a = Shopper(s.h, 1);
  ASSERT_TRUE(RunUntil(s.h, [a] { return Called(a); }, 60.0f));
  NPC* b = Shopper(s.h, 1);
  NPC* c = Shopper(s.h, 1);
  ASSERT_TRUE(RunUntil(s.h, [b, c] { return b->phase == "atQueue" && c->phase == "atQueue"; }, 60.0f));
  s.h.Wait(2.0f);
  EXPECT_TRUE(Called(a));
  EXPECT_EQ(Queue().NPC_QUEUE.size(), 1u);
  EXPECT_FALSE(b->iAmWaiting || c->iAmWaiting);
  ASSERT_TRUE(RunUntil(s.h, [a] { return a->phase == "atCounter"; }, 30.0f));
  FinishSale(*a);
  s.h.Frames(2);
  EXPECT_NE(b->iAmWaiting, c->iAmWaiting) << "exactly one joins";
  NPC* next = b->iAmWaiting ? b : c;
  EXPECT_TRUE(Called(next));
  s.h.Wait(1.0f);
  EXPECT_FALSE((next == b ? c : b)->iAmWaiting);
  EXPECT_EQ(Queue().NPC_QUEUE.size(), 1u);
}

// Three items go onto three spots 0.1 s apart as checkout items; scanning all three (not fewer)
// makes the customer hold out its cash 0.5 s after the last row.
TEST(Counter, ThreeItemsAreLaidOutThenScannedAndTheCustomerPays) {
  OpenShop s(3);
  NPC* c = Shopper(s.h, 3);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "queued"; }, 90.0f));
  EnterZone(s.h);
  ASSERT_TRUE(Called(c));
  std::vector<double> laidAt;
  ASSERT_TRUE(RunUntil(s.h, [&] {
    if (LaidItems(*c).size() > laidAt.size()) laidAt.push_back(eng::E().time.time);
    return c->phase == "atCounter";
  }, 30.0f));
  ASSERT_EQ(laidAt.size(), 3u);
  EXPECT_NEAR(laidAt[1] - laidAt[0], 0.1, 0.02);
  EXPECT_NEAR(laidAt[2] - laidAt[1], 0.1, 0.02);
  EXPECT_EQ(Hub().BasketCount, 3);
  EXPECT_EQ(c->occupiedTransforms.size(), 3u);
  EXPECT_FALSE(c->Basket->activeSelf());
  for (size_t i = 0; i < 3; ++i) {
    eng::GameObject* item = c->myBasketItems[i].get();
    EXPECT_EQ(item->parent(), Shop().CheckoutSlots[i]);
    EXPECT_EQ(item->layer, 15);
    EXPECT_TRUE(item->GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_TRUE(item->GetComponent<InteractObject>()->CheckoutItem);
  }
  const float price = c->myBasketItems[0]->GetComponent<SellData>()->ClassList[0].CurrentPrice;
  for (int i = 0; i < 3; ++i) {
    if (i == 2) eng::E().random.ScriptValues({0.2f});  // cash, below 100
    ASSERT_TRUE(s.h.Interact("Item Cookies", i)) << s.h.error;
    s.h.Frames(1);
    EXPECT_TRUE(Shop().SellProgress);
    EXPECT_FALSE(Shown("Leave")) << "hidden while the item flies";
    ASSERT_TRUE(RunUntil(s.h, [] { return !Shop().SellProgress; }, 2.0f));
    EXPECT_TRUE(Shown("Leave"));
    EXPECT_EQ(Rows().size(), size_t(i + 1));
    if (i < 2) {
      s.h.Wait(0.6f);
      EXPECT_FALSE(c->CashHandy->activeSelf() || c->BankCard->activeSelf()) << "not before the last scan";
    }
  }
  s.h.Wait(0.45f);
  EXPECT_FALSE(c->CashHandy->activeSelf());
  s.h.Wait(0.1f);
  EXPECT_TRUE(c->CashHandy->activeSelf());
  EXPECT_FALSE(c->BankCard->activeSelf());
  EXPECT_EQ(BasketTotalPrice::ValueCents, 3 * money::FromDollars(price).value());
  EXPECT_EQ(Hub().BasketCount, 0);
  EXPECT_EQ(Hub().ScannedCount, 0);
}

// Two free spots, four items: two are laid and counted, the payment follows the second scan and
// the total covers those two. A counter with fewer than 11 spots is an error at load.
TEST(Counter, WithTooFewSpotsTheSurplusIsNotLaidAndTheLoadSaysSo) {
  OpenShop s(4);
  for (size_t i = 2; i < Shop().CheckoutSlots.size(); ++i) SpotMark(Shop().CheckoutSlots[i]).Occupied = true;
  NPC* c = Shopper(s.h, 4);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "queued"; }, 120.0f));
  EnterZone(s.h);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "atCounter"; }, 30.0f));
  EXPECT_EQ(Hub().BasketCount, 2);
  EXPECT_EQ(LaidItems(*c).size(), 2u);
  EXPECT_EQ(c->myBasketItems.size(), 4u);
  eng::E().random.ScriptValues({0.9f, 0.9f});  // card
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(s.h.Interact("Item Cookies", i)) << s.h.error;
    ASSERT_TRUE(RunUntil(s.h, [] { return Shop().SellProgress; }, 1.0f));
    ASSERT_TRUE(RunUntil(s.h, [] { return !Shop().SellProgress; }, 2.0f));
  }
  s.h.Wait(0.6f);
  EXPECT_TRUE(c->BankCard->activeSelf());
  const float price = c->myBasketItems[0]->GetComponent<SellData>()->ClassList[0].CurrentPrice;
  EXPECT_EQ(BasketTotalPrice::ValueCents, 2 * money::FromDollars(price).value());

  EXPECT_TRUE(s.h.Errors().empty()) << s.h.Errors().front();
  Shop().CheckoutSlots.resize(2);
  Queue().Start();  // the load's check, on this counter
  ASSERT_EQ(s.h.Errors().size(), 1u);
  EXPECT_NE(s.h.Errors()[0].find("2 counter spots"), std::string::npos) << s.h.Errors()[0];
}

TEST(Counter, TheWayOfPayingFollowsTheDrawAndTheTotal) {
  using customers::Payment;
  struct Case {
    float r;
    money::Cents total;
    Payment pays;
  };
  for (const Case c : {Case{0.51f, 1000, Payment::Card}, Case{0.5f, 9999, Payment::Cash}, Case{0.2f, 10000, Payment::Card},
                       Case{0.0f, 0, Payment::Cash}, Case{1.0f, 500, Payment::Card}, Case{0.3f, -200, Payment::Cash}})
    EXPECT_EQ(customers::ChoosePayment(c.r, c.total), c.pays) << c.r << " " << c.total;
  // 33.33 + 33.33 + 33.34 is 100 to the cent: card.
  const money::Cents sum = money::FromDollars(33.33f).value() * 2 + money::FromDollars(33.34f).value();
  EXPECT_EQ(customers::ChoosePayment(0.1f, sum), Payment::Card);
}

// Each booking adds a row ("$" and the shortest price), the price to the total and only the
// markup above the market price to the day's profit, to the cent.
TEST(Counter, ABookingAddsItsRowItsPriceAndOnlyItsMarkup) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  struct Case {
    float price, market;
    const char* row;
    money::Cents total, profit;  // after the row, in cents
  };
  const Case cases[] = {{4.5f, 4.5f, "$4.5", 450, 0},     {6.5f, 4.0f, "$6.5", 1100, 250},
                        {3.0f, 5.0f, "$3", 1400, 250},    {0.1f, 0.05f, "$0.1", 1410, 255},
                        {-2.0f, 1.0f, "$-2", 1210, 255},  {0.3f, 0.1f, "$0.3", 1240, 275}};
  DayFinalizerData::ProfitValue = 0.0f;
  size_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    eng::GameObject* item = eng::E().Instantiate(eng::E().FindTemplate("Item Cookies"), {2.7f, 1.0f, -3.6f},
                                                 glm::quat(1, 0, 0, 0));
    item->AddComponent<SellData>()->ClassList = {ItemClass{"Cookies", c.market, c.market + 1.0f, c.price}};
    item->GetComponent<AnimateObject>()->Complete();
    h.Wait(0.15f);
    ASSERT_EQ(Rows().size(), ++n);
    EXPECT_EQ(Rows().back(), std::make_pair(std::string("Cookies"), std::string(c.row)));
    EXPECT_EQ(BasketTotalPrice::ValueCents, c.total);
    EXPECT_EQ(money::FromDollars(DayFinalizerData::ProfitValue).value(), c.profit);
  }
  h.Frames(1);
  EXPECT_EQ(BasketTotalPrice::BasketComputerPrice->text, "12.40$");
}

// A new day while a customer's basket and a total were pending: the first frame shows 0.00$,
// the old list is emptied without reaching the gone customer, and nothing is left behind.
TEST(Counter, ANewDayWithABasketPendingStartsAtZero) {
  OpenShop s(2);
  NPC* c = Shopper(s.h, 2);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "queued"; }, 90.0f));
  EnterZone(s.h);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "atCounter"; }, 30.0f));
  const std::shared_ptr<std::vector<eng::ObjRef>> pending = BasketTotalPrice::globalBasket;
  ASSERT_EQ(pending, c->myBasketItems.shared());
  BasketTotalPrice::ValueCents = 3700;
  ASSERT_TRUE(s.h.Reload());
  EXPECT_EQ(BasketTotalPrice::BasketComputerPrice->text, "0.00$");
  EXPECT_EQ(BasketTotalPrice::ValueCents, 0);
  EXPECT_TRUE(pending->empty());
  EXPECT_TRUE(BasketTotalPrice::globalBasket->empty());
  EXPECT_EQ(Hub().BasketCount, 0);
}

// With every queue spot taken a customer stands, says so once, and takes the first spot freed.
TEST(Counter, ACustomerFindingNoFreeQueueSpotWaitsForOne) {
  OpenShop s(1);
  for (const eng::ObjRef& spot : Shop().WaitCheckOut) SpotMark(spot).Occupied = true;
  NPC* c = Shopper(s.h, 1);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "toQueue"; }, 60.0f));
  s.h.Wait(3.0f);
  EXPECT_EQ(c->phase, "toQueue");
  EXPECT_FALSE(c->aiPath->target.get());
  size_t warnings = 0;
  for (const auto& e : eng::E().log.entries()) warnings += e.text.find("every queue spot is taken") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
  SpotMark(Shop().WaitCheckOut[5]).Occupied = false;
  s.h.Frames(2);
  EXPECT_EQ(c->currentWait, Shop().WaitCheckOut[5]);
  EXPECT_TRUE(SpotMark(Shop().WaitCheckOut[5]).Occupied);
  EXPECT_TRUE(RunUntil(s.h, [c] { return c->phase == "queued"; }, 60.0f));
}

// A checkout item tapped before its first frame finds its flight when the tap needs it.
TEST(Counter, ACheckoutItemTappedBeforeItsFirstFrameIsScanned) {
  Harness h(ReturningPlayer());
  ASSERT_TRUE(h.Start());
  StopSpawner();
  EnterZone(h);
  eng::GameObject* spot = Shop().CheckoutSlots[0].get();
  eng::GameObject* item = eng::E().Instantiate(eng::E().FindTemplate("Item Cookies"), spot);
  item->AddComponent<SellData>()->ClassList = {ItemClass{"Cookies", 2.0f, 3.0f, 2.5f}};
  customers::MakeCheckoutItem(*item, "");
  InteractObject* tap = item->GetComponent<InteractObject>();
  tap->SetEnabled(false);  // its first frame waits until it is switched on
  tap->Interact();
  h.Wait(1.0f);
  EXPECT_FALSE(Shop().SellProgress);
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(BasketTotalPrice::ValueCents, 250);
  EXPECT_EQ(item->layer, 0);
}

// Leave is taken while a customer is called (the price dialog of the stocking still open): the
// customer still lays its items out, and a tap on one from outside cashier mode is refused with
// the message.
TEST(Counter, LeavingWhileACustomerIsCalledLetsItLayOutButNotBeScanned) {
  OpenShop s(1);
  NPC* c = Shopper(s.h, 1);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "queued"; }, 90.0f));
  EnterZone(s.h);
  ASSERT_TRUE(Called(c));
  ASSERT_TRUE(s.h.Press("Leave")) << s.h.error;
  EXPECT_FALSE(Shop().currentlyCashierMode);
  ASSERT_TRUE(RunUntil(s.h, [c] { return c->phase == "atCounter"; }, 30.0f));
  ASSERT_EQ(LaidItems(*c).size(), 1u);
  ASSERT_TRUE(s.h.Interact("Item Cookies")) << s.h.error;
  s.h.Wait(0.1f);
  EXPECT_EQ(s.h.Toasts().back(), InteractObject::kEnterCashier);
  EXPECT_FALSE(Shop().SellProgress);
  EXPECT_FALSE(Hub().InteractProgress);
  EXPECT_EQ(Hub().ScannedCount, 0);
  EXPECT_TRUE(Hub().InteractButton->interactable);
}

// A called customer whose items are all gone before it lays them out leaves unpaid and gives
// the register back; one removed while served gives it back too, and a paid one's exit frees no
// spot of the next customer's.
TEST(Counter, TheRegisterIsGivenBackByACustomerWithNothingToScanOrGone) {
  OpenShop s(4);
  NPC* empty = Shopper(s.h, 1);
  ASSERT_TRUE(RunUntil(s.h, [empty] { return empty->phase == "queued"; }, 120.0f));
  for (const eng::ObjRef& r : empty->myBasketItems) eng::E().Destroy(r.get());
  EnterZone(s.h);
  ASSERT_TRUE(RunUntil(s.h, [empty] { return empty->phase == "leaving"; }, 30.0f));
  EXPECT_FALSE(Queue().customerInProgress);
  EXPECT_TRUE(Queue().currentNPC.get() == nullptr);

  NPC* gone = Shopper(s.h, 1);
  ASSERT_TRUE(RunUntil(s.h, [gone] { return Called(gone); }, 120.0f));
  eng::E().Destroy(gone->gameObject());
  s.h.Frames(1);
  EXPECT_FALSE(Queue().customerInProgress) << "the register is not locked for the day";
  EXPECT_TRUE(Queue().NPC_QUEUE.empty());
}

namespace {

// The served customer's one item scanned, with `draw` choosing its way of paying.
void ScanTheItem(Harness& h, NPC* c, float draw) {
  EXPECT_TRUE(RunUntil(h, [c] { return c->phase == "atCounter"; }, 120.0f));
  eng::E().random.ScriptValues({draw});
  EXPECT_TRUE(h.Interact("Item Cookies")) << h.error;
  EXPECT_TRUE(RunUntil(h, [c] { return c->BankCard->activeSelf() || c->CashHandy->activeSelf(); }, 3.0f));
}

void OpenTheTerminal(Harness& h) {
  EXPECT_TRUE(h.Tap("BankCard")) << h.error;
  h.Wait(1.2f);
  EXPECT_TRUE(Hub().TerminalUI->GetComponent<InputBank>()->cardPaymentOpen);
  EXPECT_TRUE(Shown("TerminalUI"));
}

}  // namespace

// A customer removed while it pays (the terminal open, or the drawer open with change paid out)
// ends its payment and leaves the register as a sale does: nothing of it on the counter or the
// screen, the view and the controls back; the next customer is served and pays its own total.
TEST(Counter, ACustomerRemovedDuringItsPaymentLeavesTheRegisterAsASaleDoes) {
  for (const bool card : {true, false}) {
    SCOPED_TRACE(card ? "card" : "cash");
    OpenShop s(2);
    ASSERT_TRUE(s.h.Press("ClosePrice")) << "the first fill opened the price dialog";
    EnterZone(s.h);
    const InputBank& terminal = *Hub().TerminalUI->GetComponent<InputBank>();
    const CashRegisterHandler& cash = *Hub().cashRegisterHandler;
    NPC* gone = Shopper(s.h, 1);
    ScanTheItem(s.h, gone, card ? 0.9f : 0.2f);
    if (card) {
      OpenTheTerminal(s.h);
    } else {
      for (const char* tap : {"CashHandy", "Drawer", "Money 1"}) {
        EXPECT_TRUE(s.h.Tap(tap)) << s.h.error;
        s.h.Wait(0.9f);
      }
      EXPECT_TRUE(Shop().currentlyCashPayment);
      EXPECT_EQ(cash.currentBills.size(), 1u);
    }
    eng::E().Destroy(gone->gameObject());
    s.h.Frames(1);
    EXPECT_FALSE(terminal.cardPaymentOpen);
    EXPECT_FALSE(Shown("TerminalUI"));
    EXPECT_FALSE(Shop().currentlyCashPayment);
    EXPECT_FALSE(cash.BillCanvas->activeSelf());
    EXPECT_FALSE(cash.MoneyCanvas->activeSelf());
    EXPECT_TRUE(cash.currentBills.empty());
    EXPECT_FALSE(Hub().InteractProgress);
    EXPECT_TRUE(Shown("Leave"));
    EXPECT_FALSE(Queue().customerInProgress);
    EXPECT_EQ(BasketTotalPrice::ValueCents, 0);
    EXPECT_TRUE(Rows().empty());
    for (const eng::ObjRef& spot : Shop().CheckoutSlots) {
      EXPECT_FALSE(SpotMark(spot).Occupied);
      for (const eng::ObjRef& r : spot->children()) EXPECT_TRUE(r->IsDestroyed()) << "left on the counter: " << r->name;
    }
    s.h.Wait(1.1f);  // the view's way back from the terminal
    EXPECT_TRUE(Shop().shopMouse->enabled());

    NPC* next = Shopper(s.h, 1);
    ScanTheItem(s.h, next, 0.9f);
    OpenTheTerminal(s.h);
    const money::Cents total = BasketTotalPrice::ValueCents, before = SaveGameData::BalanceCents;
    EXPECT_EQ(Rows().size(), 1u);
    ASSERT_TRUE(s.h.Type("TerminalInput", money::FormatF2(total))) << s.h.error;
    ASSERT_TRUE(s.h.Press("TerminalConfirm")) << s.h.error;
    EXPECT_EQ(SaveGameData::BalanceCents, before + total);
    EXPECT_EQ(next->phase, "leaving");
  }
}

// Removed by the day's reload with the terminal open, the customer's old register goes with the
// scene (nothing is given back into it) and the new day's terminal is closed.
TEST(Counter, TheReloadDuringACardPaymentStartsTheDayWithTheTerminalClosed) {
  OpenShop s(1);
  ASSERT_TRUE(s.h.Press("ClosePrice"));
  EnterZone(s.h);
  ScanTheItem(s.h, Shopper(s.h, 1), 0.9f);
  OpenTheTerminal(s.h);
  ASSERT_TRUE(s.h.Reload()) << s.h.error;
  EXPECT_FALSE(Hub().TerminalUI->GetComponent<InputBank>()->cardPaymentOpen);
  EXPECT_FALSE(Shown("TerminalUI"));
  EXPECT_FALSE(Hub().InteractProgress);
  EXPECT_EQ(BasketTotalPrice::ValueCents, 0);
  EXPECT_TRUE(s.h.Errors().empty()) << s.h.Errors().front();
}
