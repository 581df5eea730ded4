/*
 * Runs a chain of timed cycles that each bring at most one customer. Start checks the scene once
 * through ContentProblem and, if nothing is missing, starts SpawnNPC, which waits out its delays
 * and the two holds, calls SpawnOne and then starts itself again. nextSpawnAt and holding are
 * updated along the way so the state can be read from outside.
 */
#include "customers/NPC_Spawner.h"

#include "customers/NPC.h"
#include "shop_state/GlobalVariables.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"

std::string NPC_Spawner::ContentProblem() const {
  const ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (NPC.empty()) return "no customer template";
  for (const eng::ObjRef& t : NPC)
    if (!t.get() || !t->GetComponent<::NPC>()) return "a customer template without a customer";
  if (Spawns.empty()) return "no spawn point";
  for (const eng::ObjRef& p : Spawns)
    if (!p.get()) return "a missing spawn point";
  if (!shop) return "no shop hub";
  if (shop->LookWaypoints.empty()) return "no window spot";
  for (const eng::ObjRef& p : shop->LookWaypoints)
    if (!p.get()) return "a missing window spot";
  if (shop->LeaveWaypoints.empty() || !shop->LeaveWaypoints.front().get()) return "no exit";
  return {};
}

void NPC_Spawner::Start() {
  if (const std::string why = ContentProblem(); !why.empty()) {
    eng::Log::Error("NPC_Spawner: " + why + "; no customers come");
    holding = "content";
    return;
  }
  StartRoutine(SpawnNPC());
}

eng::Routine NPC_Spawner::SpawnNPC() {
  const double now = eng::E().time.time;
  nextSpawnAt = now + kFirstWait + (SaveGameData::shopExpand ? kWaitExpanded : kWait);
  co_await eng::WaitSeconds{kFirstWait};
  waitTime = SaveGameData::shopExpand ? kWaitExpanded : kWait;  // read anew every cycle
  // Replaces the first estimate, since shopExpand may have changed during the first second.
  nextSpawnAt = eng::E().time.time + waitTime;
  co_await eng::WaitSeconds{waitTime};
  nextSpawnAt = -1.0;
  holding = "crowd";
  // Five inside still lets one more in; with six the cycle holds until the count is back to five.
  // Without a shop hub there is no hold.
  co_await eng::WaitWhile([] {
    const ShopVariable* s = ShopVariable::ShopGlobal.get();
    return s && s->CurrentPeopleInside > kMaxInside;
  });
  holding = "dayEnded";
  co_await eng::WaitWhile([] {
    const GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
    return g && g->endDayActive;
  });
  holding = "";
  SpawnOne();
  nextSpawnAt = eng::E().time.time + kAfterSpawn + kFirstWait + (SaveGameData::shopExpand ? kWaitExpanded : kWait);
  co_await eng::WaitSeconds{kAfterSpawn};
  StartRoutine(SpawnNPC());
}

void NPC_Spawner::SpawnOne() {
  const int t = eng::Random::Range(0, int(NPC.size()));
  const int p = eng::Random::Range(0, int(Spawns.size()));
  eng::GameObject* tmpl = NPC[size_t(t)].get();
  const eng::GameObject* point = Spawns[size_t(p)].get();
  ::NPC* c = tmpl ? tmpl->GetComponent<::NPC>() : nullptr;
  // A template or point gone since Start costs this cycle its customer, but the chain goes on.
  if (!c || !point) return;
  // Both values are set on the template, so they must be written before Instantiate is called.
  c->comingOther = p == 1;
  c->customerId = ++spawned;
  eng::E().Instantiate(tmpl, point->position(), point->rotation());
}
