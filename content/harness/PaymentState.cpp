/*
 * Reports the payment under way, the sign, the doors and the day's sales as JSON, and lets a
 * script tap an interactable by name. The report is a read of live game objects found through the
 * two shop globals, and it puts null or leaves keys out where an object is missing. A tap goes
 * through the game's own path: find the target, turn whichever view is in use toward it, let one
 * frame pass, then press the interact button. The aiming helpers share one target point, so both
 * views look at the same spot.
 */
#include "content/harness/PaymentState.h"

#include <cmath>

#include "customers/BasketTotalPrice.h"
#include "customers/CashRegisterHandler.h"
#include "customers/InputBank.h"
#include "customers/InteractObject.h"
#include "customers/SaleCompletion.h"
#include "content/harness/Harness.h"
#include "engine/core/EulerAngles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player/CashierRaycast.h"
#include "player/MouseLook.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

using json = nlohmann::json;

namespace {

// Money is kept in whole cents and divided only for printing, so 1250 becomes 12.5.
json Cents(money::Cents c) { return double(c) / 100.0; }

// False for an empty reference as well as a destroyed or inactive object, so callers need no check
// of their own.
bool Shown(const eng::ObjRef& r) {
  const eng::GameObject* g = r.get();
  return g && !g->IsDestroyed() && g->activeInHierarchy();
}

json Turnable(const InteractObject& o) {
  return {{"name", o.gameObject()->name}, {"open", o.currentStatus},
          {"yaw", std::round(o.gameObject()->localEulerAngles().y * 10.0f) / 10.0f}};
}

}  // namespace

json PaymentJson() {
  const GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  const CashRegisterHandler* cash = g ? g->cashRegisterHandler.get() : nullptr;
  const InputBank* bank = g && g->TerminalUI ? g->TerminalUI->GetComponent<InputBank>() : nullptr;
  json p = json::object();
  const bool cashOpen = shop && shop->currentlyCashPayment, cardOpen = bank && bank->cardPaymentOpen;
  // Cash takes precedence if both flags are set.
  p["kind"] = cashOpen ? json("cash") : cardOpen ? json("card") : json(nullptr);
  p["total"] = Cents(BasketTotalPrice::ValueCents);
  // Without a register handler these keys are absent from the payment, not null.
  if (cash) {
    p["bill"] = Cents(cash->billWeUse);
    p["change"] = Cents(cash->change);
    p["changeLabel"] = cash->changeText ? json(cash->changeText->text) : json(nullptr);
    p["piecesTaken"] = cash->currentBills.size();
    const InteractObject* drawer = cash->Drawer();
    p["drawerOpen"] = drawer && drawer->registerStatus;
    p["moneyShown"] = Shown(cash->MoneyCanvas);
    const eng::GameObject* prompt = cash->BillCanvas.get();
    const eng::Text* text = prompt ? prompt->GetComponentInChildren<eng::Text>() : nullptr;
    p["billPrompt"] = Shown(cash->BillCanvas) && text ? json(text->text) : json(nullptr);
  }
  if (bank) {
    p["terminalShown"] = g && Shown(g->TerminalUI);
    p["terminalText"] = bank->terminalInput ? json(bank->terminalInput->text()) : json(nullptr);
    p["payGlow"] = Shown(bank->payGlow);
  }
  json out = {{"payment", p}};
  json doors = json::array();
  out["sign"] = nullptr;
  for (const InteractObject* o : eng::E().FindObjectsOfType<InteractObject>(false)) {
    // The two tests are independent, so an object can count as both door and sign; if several
    // objects bear the sign's name, the last one found is reported.
    if (o->Door) doors.push_back(Turnable(*o));
    if (o->gameObject()->name == InteractObject::kSignName) out["sign"] = Turnable(*o);
  }
  out["doors"] = doors;
  json sales = json::array();
  for (const sale::Sale& s : sale::todaysSales)
    sales.push_back({{"payment", s.payment == sale::Payment::Cash ? "cash" : "card"}, {"total", Cents(s.total)}});
  out["sales"] = sales;
  const eng::GameObject* view = shop ? shop->shopCamera.get() : nullptr;
  const CashierRaycast* ray = view ? view->GetComponent<CashierRaycast>() : nullptr;
  out["cashierAimed"] = ray && ray->aimed ? json(ray->aimed->name) : json(nullptr);
  return out;
}

// The collider's centre is in the object's local space and has to be transformed to the world.
// Without a box, the object's own position is used.
glm::vec3 AimPoint(const eng::GameObject& target) {
  if (const auto* box = target.GetComponent<eng::BoxCollider>()) return target.TransformPoint(box->center);
  return target.position();
}

bool AimCashierAt(eng::GameObject& target) {
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  eng::GameObject* view = shop ? shop->shopCamera.get() : nullptr;
  if (!view || !view->activeInHierarchy()) return false;
  const glm::vec3 d = AimPoint(target) - view->position();
  const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
  // A target at the view's own position gives no direction to turn to.
  if (horizontal < 1e-5f && std::abs(d.y) < 1e-5f) return false;
  // Looking up is a negative pitch, and yaw is measured from +z toward +x: an offset of (1, 1, 0)
  // gives pitch -45 and yaw 90.
  view->SetEulerAngles({-glm::degrees(std::atan2(d.y, horizontal)), glm::degrees(std::atan2(d.x, d.z)), 0.0f});
  if (MouseLook* look = shop->shopMouse.get()) look->Reseed();
  return true;
}

// An empty prefix matches every interactable, and the index counts from 0 in the order the engine
// returns them. When the button is not offered, the call fails with the view already turned and a
// frame already run.
bool Harness::Tap(const std::string& prefix, int index) {
  std::vector<eng::GameObject*> found;
  for (InteractObject* o : eng::E().FindObjectsOfType<InteractObject>(false))
    if (!o->IsDestroyed() && o->gameObject()->name.rfind(prefix, 0) == 0) found.push_back(o->gameObject());
  if (index < 0 || size_t(index) >= found.size()) {
    error = "tap: " + std::to_string(found.size()) + " interactables named " + prefix + "*, no index " +
            std::to_string(index);
    return false;
  }
  eng::GameObject* target = found[size_t(index)];
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  const bool cashier = shop && shop->currentlyCashierMode;
  if (cashier ? !AimCashierAt(*target) : !AimAt(AimPoint(*target))) {
    error = "tap: cannot turn the view toward " + target->name;
    return false;
  }
  Frames(1);  // the look-ray binds the button to what it hits now
  if (!Press("InteractButton")) {
    error = "tap: the interact button is not offered for " + target->name;
    return false;
  }
  return true;
}
