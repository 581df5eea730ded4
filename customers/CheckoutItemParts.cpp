/*
 * Turns an item on the counter into something the player can tap and scan, then takes that away
 * after the scan. The collider is fitted from the bounds of the item's mesh renderers, and the
 * InteractObject added here carries the role flag that its tap handling reads. Releasing switches
 * the physics and highlight parts over but removes no component.
 */
#include "customers/CheckoutItemParts.h"

#include <algorithm>
#include <limits>

#include "customers/InteractObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/HighlightEffect.h"
#include "engine/services/HighlightRayTrigger.h"
#include "shop_state/ShopVariable.h"

namespace customers {

namespace {

// The box around the item's drawn parts, in the item's own space.
void FitCollider(eng::GameObject& item, eng::BoxCollider& box) {
  // The limits start inverted, so the first corner replaces both; if they are still inverted after
  // the loop, no renderer was found.
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  const glm::mat4 toItem = glm::inverse(item.WorldMatrix());
  for (const eng::MeshRenderer* r : item.GetComponentsInChildren<eng::MeshRenderer>(true)) {
    const glm::mat4 m = toItem * r->gameObject()->WorldMatrix();
    for (int i = 0; i < 8; ++i) {
      // The three low bits of i pick the side on x, y and z: i = 5 gives +x, -y, +z.
      const glm::vec3 corner = r->offset + r->size * glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
      const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  if (lo.x > hi.x) return;  // nothing drawn: the unit box stays
  box.SetCenter((lo + hi) * 0.5f);
  // A flat item would give a box with no thickness, so each side is at least 0.01.
  box.SetSize(glm::max(hi - lo, glm::vec3(0.01f)));
}

}  // namespace

void MakeCheckoutItem(eng::GameObject& item, const std::string& highlightProfile) {
  auto* box = item.AddComponent<eng::BoxCollider>();
  FitCollider(item, *box);
  box->SetEnabled(true);
  auto* body = item.AddComponent<eng::Rigidbody>();
  // The flag must be set before the component's Start, which looks for the item's AnimateObject
  // only when CheckoutItem is true.
  item.AddComponent<InteractObject>()->CheckoutItem = true;
  auto* glow = item.AddComponent<eng::HighlightEffect>();
  glow->profile = highlightProfile;
  auto* ray = item.AddComponent<eng::HighlightRayTrigger>();
  if (const ShopVariable* shop = ShopVariable::ShopGlobal.get()) ray->camera = shop->shopCamera;
  item.SetLayer(kInteractableLayer);
  body->SetKinematic(true);
}

void ReleaseCheckoutItem(eng::GameObject& item) {
  if (auto* body = item.GetComponent<eng::Rigidbody>()) body->SetKinematic(false);
  item.SetLayer(0);
  if (auto* ray = item.GetComponent<eng::HighlightRayTrigger>()) ray->SetEnabled(false);
  if (auto* glow = item.GetComponent<eng::HighlightEffect>()) glow->SetEnabled(false);
}

}  // namespace customers
