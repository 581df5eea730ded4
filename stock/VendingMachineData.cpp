#include "stock/VendingMachineData.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/save/SaveStore.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "stock/PlacedFixture.h"
#include "stock/PlayerFreeze.h"
#include "stock/ShopFeedback.h"
#include "stock/SpawnBox.h"

using eng::SaveStore;

namespace {
double Now() { return eng::E().time.time; }
}  // namespace

void VendingMachineData::LoadAsSaved(std::string id) {
  UniqueID = std::move(id);
  Instiated = false;
}

void VendingMachineData::Start() {
  if (ShopVariable* shop = ShopVariable::ShopGlobal.get()) shop->CurrentVendingMachines.push_back(ref());
  if (Instiated)
    Register();
  else if (SaveStore::KeyExists("shelfData"))
    Restore();
  StartRoutine(Initialize());
}

void VendingMachineData::Register() {
  fixture::Register("Vending machine", *gameObject(), UniqueID, myType);
}

void VendingMachineData::Restore() {
  fixture::Restore(*gameObject(), UniqueID);
}

void VendingMachineData::SaveObjectData() {
  fixture::SavePose(*gameObject(), UniqueID);
}

eng::Routine VendingMachineData::Initialize() {
  co_await eng::WaitSeconds{kActiveDelay};
  stock::Toast("VENDING MACHINE IS ACTIVE!");
  // Each deadline from the last one, not from the frame that met it: no drift over a long day.
  for (nextFeeAt_ = Now() + kRefillSeconds;; nextFeeAt_ += kRefillSeconds) {
    co_await eng::WaitUntil([this] { return Now() + eng::kTimeEpsilon >= nextFeeAt_; });
    if (SaveGameData::BalanceCents >= HourRate && SaveGameData::DeductBalanceCents(HourRate))
      stock::Toast("VENDING MACHINE REFILLED! FEE: $" + money::FormatF2(HourRate));
  }
}

bool VendingMachineData::InService() const {
  if (IsDestroyed() || gameObject()->IsDestroyed() || !VendingArrive.get()) return false;
  const GlobalVariables* g = stock::Hub();
  if (g && g->instanceMove.get() == gameObject()) return false;  // parked far away while moved
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (!shop) return false;
  const auto& list = shop->CurrentVendingMachines;
  return std::find(list.begin(), list.end(), ref()) != list.end();
}

void VendingMachineData::MoveShelf() {
  GlobalVariables* g = stock::Hub();
  if (!g) return;
  if (const ShopVariable* shop = ShopVariable::ShopGlobal.get(); shop && shop->Open) {
    stock::Toast("CLOSE SHOP TO MOVE VENDING MACHINE!");
    return;
  }
  if (currentlyOccupied) {
    stock::Toast(kInUse);
    return;
  }
  // Another placement or move runs, or a destruction: this one would place a machine that is gone.
  if (g->rearrangeItem || g->buildingPlaceMode || g->shelfDestroy) return;
  fixture::StartMove(*g, *gameObject(), myType);
}

void VendingMachineData::DestroyShelf() {
  GlobalVariables* g = stock::Hub();
  if (!g || g->shelfDestroy) return;
  // The customer who claimed it would walk to, or stand at, a machine that is gone.
  if (currentlyOccupied) {
    stock::Toast(kInUse);
    return;
  }
  g->shelfDestroy = true;
  StartRoutine(DestroyShelfy());
}

eng::Routine VendingMachineData::DestroyShelfy() {
  // Off the list and out of the look-ray at once: nobody claims it, nobody moves it while it shrinks.
  Unlist();
  if (auto* body = gameObject()->GetComponent<eng::BoxCollider>()) body->SetEnabled(false);
  ReleaseStandPoint();
  fixture::Unlist(UniqueID);
  fixture::ShowDestroyed(*gameObject(), "VENDING MACHINE DESTROYED", kShrinkSeconds);
  co_await eng::WaitSeconds{kShrinkSeconds};
  if (GlobalVariables* g = stock::Hub()) g->shelfDestroy = false;
  stock::SetPlayerControls(true);
  stock::ShowHud(true);
  ReleaseStandPoint();
  eng::E().Destroy(gameObject());
}

void VendingMachineData::Unlist() {
  if (ShopVariable* shop = ShopVariable::ShopGlobal.get()) std::erase(shop->CurrentVendingMachines, ref());
}

// A customer standing at the machine is its child for a moment; it must not shrink or go with it.
void VendingMachineData::ReleaseStandPoint() {
  eng::GameObject* stand = VendingArrive.get();
  if (!stand) return;
  const std::vector<eng::ObjRef> standing = stand->children();
  for (const eng::ObjRef& c : standing)
    if (eng::GameObject* o = c.get(); o && !o->IsDestroyed()) o->SetParent({}, true);
}

void VendingMachineData::OnDestroy() { Unlist(); }

const eng::MethodTable* VendingMachineData::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(VendingMachineData, MoveShelf),
                                      ENG_METHOD(VendingMachineData, SaveObjectData),
                                      ENG_METHOD(VendingMachineData, DestroyShelf),
                                      ENG_METHOD_ARG(VendingMachineData, LoadAsSaved, std::string)};
  return &table;
}
