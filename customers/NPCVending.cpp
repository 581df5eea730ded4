// The customer's vending visit: after its sale it claims the first free machine, or waits at a
// side spot of the last busy one until that one is free, buys there (the machine's profit is
// credited at once) and leaves 7 s later. The visit holds handles only: a machine that is gone,
// being destroyed or parked for a move at any resume sends the customer searching again, or out
// by the exit when there is nothing left to visit; a machine that went before the sale earns
// nothing.
#include <algorithm>

#include "customers/NPC.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "stock/ShopFeedback.h"
#include "stock/VendingMachineData.h"

namespace {

double Now() { return eng::E().time.time; }

VendingMachineData* Live(const eng::Ref<VendingMachineData>& r) {
  VendingMachineData* m = r.get();
  return m && m->InService() ? m : nullptr;
}

}  // namespace

void NPC::GoVending() { StartRoutine(GoToVending()); }

void NPC::Claim(VendingMachineData& machine) {
  machine.currentlyOccupied = true;
  vendingMachineDataLocal = machine.ref();
  vendingTransform = machine.VendingArrive;
  SetTarget(vendingTransform);
}

// The first free machine is claimed; each busy one passed is remembered, the last one winning.
bool NPC::ClaimOne() {
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (!shop) return false;
  const std::vector<eng::Ref<VendingMachineData>> machines = shop->CurrentVendingMachines;
  for (const eng::Ref<VendingMachineData>& r : machines) {
    VendingMachineData* m = Live(r);
    if (!m) continue;
    if (m->currentlyOccupied) {
      vendingMachineDataOccupied = r;
      continue;
    }
    Claim(*m);
    return true;
  }
  return false;
}

void NPC::ReleaseVending() {
  if (VendingMachineData* m = vendingMachineDataLocal.get(); m && !m->IsDestroyed()) m->currentlyOccupied = false;
  vendingMachineDataLocal = {};
  vendingMachineDataOccupied = {};
  vendingTransform = {};
}

void NPC::LeaveByExit() {
  ReleaseVending();
  if (eng::GameObject* bag = Bag.get()) bag->SetActive(true);
  if (eng::Animator* a = npcAnimator.get()) a->SetLayerWeight(1, 1.0f);
  if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = true;
  WalkOut();
}

eng::Routine NPC::GoToVending() {
  co_await eng::WaitSeconds{kSettle};
  gameObject()->tag = "deathNPC";
  for (;;) {
    phase = "toVending";
    vendingMachineDataOccupied = {};
    if (!ClaimOne()) {
      VendingMachineData* busy = Live(vendingMachineDataOccupied);
      if (!busy) break;  // nothing left to visit
      phase = "waitingVending";
      std::vector<eng::ObjRef> spots;
      for (const eng::ObjRef& s : busy->sideArrive)
        if (s.get() && spots.size() < size_t(kSideSpots)) spots.push_back(s);
      if (!spots.empty())
        SetTarget(spots[size_t(eng::Random::Range(0, int(spots.size())))]);
      else
        StandStill();  // with no spot it waits where it stands
      co_await eng::WaitSeconds{kSettle};
      const double limit = Now() + kWalkLimit;
      co_await eng::WaitUntil(
          [this, limit] { return !Live(vendingMachineDataOccupied) || !HasTarget() || Arrived() || Now() >= limit; });
      co_await eng::WaitWhile([this] {
        const VendingMachineData* m = Live(vendingMachineDataOccupied);
        return m && m->currentlyOccupied;
      });
      VendingMachineData* freed = Live(vendingMachineDataOccupied);
      if (!freed) continue;  // it went meanwhile: look again
      Claim(*freed);
    }
    phase = "toVending";
    const double limit = Now() + kWalkLimit;
    co_await eng::WaitUntil([this, limit] { return !Live(vendingMachineDataLocal) || Arrived() || Now() >= limit; });
    if (!Live(vendingMachineDataLocal)) {
      ReleaseVending();
      continue;
    }
    if (!Arrived()) break;  // no way there: it gives the machine back and leaves
    // At the stand point, facing along it: a placed machine may be turned.
    phase = "atVending";
    if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = false;
    StandStill();
    if (eng::GameObject* stand = vendingTransform.get()) {
      gameObject()->SetParent(stand->self(), false);
      gameObject()->SetLocalPosition(glm::vec3(0.0f));
      gameObject()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    co_await eng::WaitSeconds{kSettle};
    gameObject()->SetParent({}, true);
    VendingMachineData* machine = Live(vendingMachineDataLocal);
    if (!machine) {  // gone before the sale: no credit
      ReleaseVending();
      continue;
    }
    phase = "buying";
    if (eng::NavMeshAgent* agent = aiPath.get()) agent->updateRotation = true;
    if (eng::GameObject* bag = Bag.get()) bag->SetActive(false);
    if (eng::Animator* a = npcAnimator.get()) {
      a->SetLayerWeight(1, 0.0f);
      a->CrossFade("LowPick", 0.1f);
    }
    stock::Toast("VENDING MACHINE PROFIT: $" + money::FormatF2(machine->ProfitRate));
    SaveGameData::AddBalanceCents(machine->ProfitRate);
    co_await eng::WaitSeconds{kBuySeconds};
    if (eng::Animator* a = npcAnimator.get()) a->CrossFade("Movement", 0.1f);
    break;
  }
  LeaveByExit();
}
