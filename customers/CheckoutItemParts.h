#pragma once
// What makes an item laid on the counter a tappable checkout item, and what the scan undoes.
#include "engine/core/Engine.h"

namespace customers {

inline constexpr int kInteractableLayer = 15;

// A box collider over the item's drawn parts, a kinematic body, an interact object with the
// checkout-item role and a highlight lit by the cashier view's centre ray.
void MakeCheckoutItem(eng::GameObject& item, const std::string& highlightProfile);
// After the scan: it falls freely, can no longer be tapped and is not lit.
void ReleaseCheckoutItem(eng::GameObject& item);

}  // namespace customers
