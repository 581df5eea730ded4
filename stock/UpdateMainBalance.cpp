/*
 * Finds the text on its own object at the start, then writes the formatted balance into it each
 * frame.
 */
#include "stock/UpdateMainBalance.h"

#include "engine/ui/Text.h"
#include "shop_state/SaveGameData.h"

void UpdateMainBalance::Start() { balanceText = gameObject()->GetComponent<eng::Text>(); }

void UpdateMainBalance::Update() {
  if (eng::Text* t = balanceText.get())
    t->text = "Shop Balance:        <color=#14EE00>$</color>" + money::FormatF2(SaveGameData::BalanceCents);
}
