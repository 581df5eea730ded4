/*
 * Puts the amount of the customer's bill into the prompt text, read from the register each time
 * the component is enabled.
 */
#include "customers/SetBillText.h"

#include "customers/CashRegisterHandler.h"
#include "engine/ui/Text.h"
#include "shop_state/GlobalVariables.h"

std::string SetBillText::Prompt(money::Cents bill) {
  return "Customer gave you $" + money::FormatF2(bill) + "\n YOU NEED TO GIVE CHANGE.";
}

void SetBillText::Refresh() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  const CashRegisterHandler* cash = g ? g->cashRegisterHandler.get() : nullptr;
  // Without a register the old text stays.
  if (eng::Text* t = myText.get(); t && cash) t->text = Prompt(cash->billWeUse);
}

void SetBillText::OnEnable() { Refresh(); }
