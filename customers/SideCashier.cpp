/*
 * Handles one side checkout from its start in the scene to its removal. Start adds it to the
 * shop's list and then registers it as new or restores it from the save, depending on Instiated.
 * Claim and EndSale bracket a sale: one binds the station to a customer, the other empties its
 * spots and frees it. Moving and destroying go through the fixture helpers and are guarded by
 * flags on the hub, which other shop actions share.
 */
#include "customers/SideCashier.h"

#include <algorithm>

#include "customers/NPC.h"
#include "customers/Occupy.h"
#include "engine/save/SaveStore.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "stock/PlacedFixture.h"
#include "stock/PlayerFreeze.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

using eng::SaveStore;

// Has to run before Start, which reads Instiated to pick Register or Restore; the id is what
// Restore is given to find the station.
void SideCashier::LoadAsSaved(std::string id) {
  UniqueID = std::move(id);
  Instiated = false;
}

void SideCashier::Start() {
  if (WaitPoints.empty() || ItemEmployeeSlot.empty() || !arriveWaypoint || !CustomerBasketParent)
    eng::Log::Error("Side cashier " + gameObject()->name + ": a wait spot, bagging spot, pay spot or basket spot is missing");
  // Added even when the check above found parts missing; OnDestroy takes it out again.
  if (ShopVariable* shop = ShopVariable::ShopGlobal.get()) shop->CurrentSideCashiers.push_back(ref());
  if (Instiated)
    Register();
  else if (SaveStore::KeyExists("shelfData"))
    Restore();
}

void SideCashier::Register() {
  fixture::Register("Side cashier", *gameObject(), UniqueID, myType);
}

void SideCashier::Restore() {
  fixture::Restore(*gameObject(), UniqueID);
}

void SideCashier::SaveObjectData() {
  fixture::SavePose(*gameObject(), UniqueID);
}

void SideCashier::Claim(NPC& customer) {
  Occupied = true;
  claimant = customer.ref();
  scanned = 0;
}

void SideCashier::EndSale() {
  // Collected first and destroyed afterwards, so a spot's child list is not changed while it is
  // being walked.
  std::vector<eng::GameObject*> gone;
  for (const eng::ObjRef& r : ItemEmployeeSlot) {
    eng::GameObject* spot = r.get();
    if (!spot) continue;
    if (Occupy* o = spot->GetComponent<Occupy>()) o->Occupied = false;
    for (const eng::ObjRef& c : spot->children())
      if (eng::GameObject* g = c.get()) gone.push_back(g);
  }
  for (const eng::ObjRef& r : EmployeeItem)  // those left in the employee's hand
    if (eng::GameObject* g = r.get()) gone.push_back(g);
  for (eng::GameObject* g : gone)
    if (!g->IsDestroyed()) eng::E().Destroy(g);
  EmployeeItem.clear();
  Occupied = false;
  claimant = {};
  scanned = 0;
}

void SideCashier::MoveShelf() {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  if (const ShopVariable* shop = ShopVariable::ShopGlobal.get(); shop && shop->Open) {
    stock::Toast(kCloseShopToMove);
    return;
  }
  // A sale at the pay spot holds its items on the station: a move would carry them off mid-sale.
  if (!EmployeeItem.empty()) {
    stock::Toast(kInUse);
    return;
  }
  // Refused without a toast while another item is being moved or placed.
  if (g->rearrangeItem || g->buildingPlaceMode) return;
  // While it is being destroyed a move would park a station that is about to go.
  if (g->shelfDestroy) return;
  fixture::StartMove(*g, *gameObject(), myType);
}

void SideCashier::DestroyShelf() {
  GlobalVariables* g = stock::Hub();
  if (!g || g->shelfDestroy) return;
  if (Occupied) {  // the look-ray offers no destroy with a customer inside; this is the last guard
    eng::Log::Info("Side cashier " + UniqueID + ": not destroyed while it serves a customer");
    return;
  }
  // Set before the routine starts, so a second call during the shrink returns at the top, and
  // MoveShelf refuses too.
  g->shelfDestroy = true;
  StartRoutine(DestroyShelfy());
}

eng::Routine SideCashier::DestroyShelfy() {
  fixture::Unlist(UniqueID);
  fixture::ShowDestroyed(*gameObject(), kDestroyed, kShrinkSeconds);
  co_await eng::WaitSeconds{kShrinkSeconds};
  // The flag, the controls and the HUD are given back before Destroy, because this routine runs on
  // the very object being destroyed.
  if (GlobalVariables* g = stock::Hub()) g->shelfDestroy = false;
  stock::SetPlayerControls(true);
  stock::ShowHud(true);
  eng::E().Destroy(gameObject());
}

void SideCashier::OnDestroy() {
  if (ShopVariable* shop = ShopVariable::ShopGlobal.get()) std::erase(shop->CurrentSideCashiers, ref());
}

const eng::MethodTable* SideCashier::Methods() const {
  // Built once, on the first call, and shared by the side cashiers.
  static const eng::MethodTable table{ENG_METHOD(SideCashier, MoveShelf), ENG_METHOD(SideCashier, SaveObjectData),
                                      ENG_METHOD(SideCashier, DestroyShelf),
                                      ENG_METHOD_ARG(SideCashier, LoadAsSaved, std::string)};
  return &table;
}
