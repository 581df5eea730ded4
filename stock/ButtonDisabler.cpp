/*
 * Switches the basket view on and off and shows the empty and order buttons to match. Enabler
 * flips the view and hides both buttons on closing, while Update shows them again each frame as
 * long as the basket has a line.
 */
#include "stock/ButtonDisabler.h"

#include "engine/ui/Button.h"
#include "stock/UpdateTotalBalance.h"

namespace {
void SetShown(const eng::ObjRef& r, bool on) {
  if (eng::GameObject* g = r.get()) g->SetActive(on);
}
// Null entries do not count, so a list of nothing else is an empty basket.
bool BasketHasLines() {
  for (const eng::ObjRef& r : UpdateTotalBalance::currentBasketItems)
    if (r) return true;
  return false;
}
}  // namespace

void ButtonDisabler::Start() { myButton = gameObject()->GetComponent<eng::Button>(); }

void ButtonDisabler::Enabler() {
  if (switching) {
    SetShown(basketScrollView, false);
    SetShown(emptyBasket, false);
    SetShown(orderItem, false);
    switching = false;
    return;
  }
  SetShown(basketScrollView, true);
  if (BasketHasLines()) {
    SetShown(emptyBasket, true);
    SetShown(orderItem, true);
  }
  switching = true;
}

void ButtonDisabler::Update() {
  if (!BasketHasLines()) return;
  SetShown(emptyBasket, true);
  SetShown(orderItem, true);
}

const eng::MethodTable* ButtonDisabler::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(ButtonDisabler, Enabler)};
  return &table;
}
