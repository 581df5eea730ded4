/*
 * Switches the player between walking and cashier mode and sets the queue going. OnTriggerEnter
 * tests the gates and calls EnterCashierMode; LeaveCash reverses those switches and moves the
 * player to a spot before showing it again. Both keep ShopVariable::currentlyCashierMode in step,
 * which stops a second entry while the mode is on. The static LeaveGlobal shares this zone's Leave
 * button with other code.
 */
#include "customers/CashierTrigger.h"

#include "customers/CashierQueue.h"
#include "customers/Occupy.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "player/Raycasting.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/ShopVariable.h"

eng::ObjRef CashierTrigger::LeaveGlobal;

namespace {

// Passes over empty handles and destroyed objects, so one missing piece does not stop the other
// switches.
void Show(const eng::ObjRef& r, bool on) {
  if (eng::GameObject* o = r.get(); o && !o->IsDestroyed()) o->SetActive(on);
}

ShopVariable* Shop() {
  ShopVariable* s = ShopVariable::ShopGlobal.get();
  return s && !s->IsDestroyed() ? s : nullptr;
}

}  // namespace

void CashierTrigger::Awake() {
  // Bound at once, so the scan and the payment never reach the previous day's button.
  LeaveGlobal = Leave;
}

void CashierTrigger::OnTriggerEnter(eng::Collider& other) {
  // Set again on entry: the handle is static, so it follows the zone entered last.
  LeaveGlobal = Leave;
  eng::GameObject* g = other.gameObject();
  const GlobalVariables* hub = GlobalVariables::GlobalVariablesG.get();
  ShopVariable* shop = Shop();
  if (g && g->CompareTag("Player") && hub && shop && !shop->currentlyCashierMode && !hub->rearrangeItem &&
      !hub->moveProgress && !hub->buildingPlaceMode && !hub->holdingBox)
    EnterCashierMode();
  CashierQueue* queue = shop ? shop->cashierQueue.get() : nullptr;
  // This stands outside the player test, so a customer's collider, or the player when the gates
  // keep it out of cashier mode, can also start the next call.
  if (queue && !queue->customerInProgress && !queue->NPC_QUEUE.empty()) queue->CheckQueue();
}

void CashierTrigger::EnterCashierMode() {
  if (Raycasting* r = playerRaycasting.get()) r->SetEnabled(false);
  Show(player, false);
  Show(CashierCamera, true);
  Show(Joystick, false);
  Show(Leave, true);
  if (eng::CanvasGroup* g = screen.get()) g->SetAlpha(1.0f);
  if (ShopVariable* shop = Shop()) shop->currentlyCashierMode = true;
}

void CashierTrigger::LeaveCash() {
  ShopVariable* shop = Shop();
  if (shop) shop->currentlyCashierMode = false;
  if (Raycasting* r = playerRaycasting.get()) r->SetEnabled(true);
  Show(CashierCamera, false);
  Show(Joystick, true);
  Show(Leave, false);
  if (eng::CanvasGroup* g = screen.get()) g->SetAlpha(0.0f);
  // The first free queue spot, else the fallback: the player is shown in every case.
  eng::GameObject* to = leaveFallback.get();
  if (shop)
    for (const eng::ObjRef& r : shop->WaitCheckOut) {
      const eng::GameObject* spot = r.get();
      const Occupy* o = spot ? spot->GetComponent<Occupy>() : nullptr;
      // A spot without an Occupy cannot show that it is free, so it is passed over like a taken
      // one.
      if (o && !o->Occupied) {
        to = r.get();
        break;
      }
    }
  const GlobalVariables* hub = GlobalVariables::GlobalVariablesG.get();
  // The position is set on RealHeadControll, a separate handle from the player object that is
  // hidden and shown.
  eng::GameObject* body = hub ? hub->RealHeadControll.get() : nullptr;
  if (body && to) body->SetPosition(to->position());
  else if (!to) eng::Log::Error("CashierTrigger: no free queue spot and no fallback point; the player stays where it was");
  // Comes after the move, so the player does not reappear at the old place first.
  Show(player, true);
}

const eng::MethodTable* CashierTrigger::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(CashierTrigger, LeaveCash)};
  return &table;
}
