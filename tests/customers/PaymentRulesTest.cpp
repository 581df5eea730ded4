// The payment's arithmetic, all in whole cents: the bill a customer hands over for a total, the
// change label, the bill prompt and the card terminal's check of a typed amount.
#include <gtest/gtest.h>

#include "customers/CashRegisterHandler.h"
#include "customers/InputBank.h"
#include "customers/SetBillText.h"

TEST(PaymentRules, TheBillIsTheSmallestAboveTheTotalAndTheChangeIsExact) {
  struct Row {
    money::Cents total, bill;
    const char* label;
  };
  // Strictly above: a total of exactly 10 is paid with a 20.
  for (const Row& r : {Row{999, 1000, "$0.01"}, Row{1000, 2000, "$10.00"}, Row{1999, 2000, "$0.01"},
                       Row{4950, 5000, "$0.50"}, Row{9999, 10000, "$0.01"}, Row{0, 1000, "$10.00"},
                       Row{-250, 1000, "$12.50"}}) {
    const auto bill = CashRegisterHandler::BillFor(r.total);
    ASSERT_TRUE(bill) << r.total;
    EXPECT_EQ(*bill, r.bill) << r.total;
    EXPECT_EQ(CashRegisterHandler::ChangeLabel(*bill - r.total), r.label) << r.total;
  }
  EXPECT_FALSE(CashRegisterHandler::BillFor(10000));
}

TEST(PaymentRules, PaidOutChangeSettlesToZeroWithNoMinusSign) {
  // In float dollars this sum ends a hair below zero and printed "$-0.00".
  money::Cents change = 1000 - 330;
  for (money::Cents piece : {500, 100, 25, 25, 10, 10}) change -= piece;
  EXPECT_EQ(change, 0);
  EXPECT_EQ(CashRegisterHandler::ChangeLabel(change), "$0.00");
  EXPECT_EQ(CashRegisterHandler::ChangeLabel(-5), "$-0.05");
}

TEST(PaymentRules, TheBillPromptNamesTheBill) {
  EXPECT_EQ(SetBillText::Prompt(2000), "Customer gave you $20.00\n YOU NEED TO GIVE CHANGE.");
}

TEST(PaymentRules, TheTerminalTakesOnlyTheTotal) {
  using T = InputBank::Typed;
  struct Row {
    const char* typed;
    T verdict;
  };
  for (const Row& r : {Row{"12.5", T::Match}, Row{"12.50", T::Match}, Row{" 12.5 ", T::Match},
                       Row{"12.49", T::Mismatch}, Row{"12.51", T::Mismatch}, Row{"12,5", T::Mismatch},
                       Row{"abc", T::NotANumber}, Row{"", T::NotANumber}, Row{"1e39", T::NotANumber}})
    EXPECT_EQ(InputBank::Check(r.typed, 1250), r.verdict) << r.typed;
  EXPECT_EQ(InputBank::Check("0", 0), T::Match);
  // Large totals to the cent: a float would refuse the exact amount.
  EXPECT_EQ(InputBank::Check("33000.01", 3300001), T::Match);
  EXPECT_EQ(InputBank::Check("33000.02", 3300001), T::Mismatch);
  EXPECT_EQ(InputBank::Check("1,000,000.07", 100000007), T::Match);
}
