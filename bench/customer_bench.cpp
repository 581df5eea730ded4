// Customer costs: one frame of a shop with 40 stocked units and 6 customers walking and choosing
// (game logic, physics and navigation: target 0.3 ms), and a headless open day with customers
// coming and going, reported as how many times faster than real time it runs (target 2,000).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "StockedUnitsSave.h"
#include "content/harness/Harness.h"
#include "customers/NPC.h"
#include "customers/NPC_Spawner.h"
#include "engine/core/Guid.h"
#include "engine/save/SaveStore.h"
#include "shop_state/ShopVariable.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;
using Clock = std::chrono::steady_clock;

std::vector<NPC*> Customers() {
  std::vector<NPC*> out;
  for (NPC* c : eng::E().FindObjectsOfType<NPC>(false))
    if (!c->gameObject()->IsDestroyed()) out.push_back(c);
  return out;
}

// Tops the shop up to six customers at the window, who choose once they have looked.
void SixCustomers() {
  ShopVariable& shop = *ShopVariable::ShopGlobal;
  const char* looks[] = {"Customer A", "Customer B", "Customer C", "Customer D"};
  for (size_t n = Customers().size(), i = 0; n < 6; ++n, ++i)
    eng::E().Instantiate(eng::E().FindTemplate(looks[i % 4]), shop.LookWaypoints[i % 7]->position(),
                         glm::quat(1, 0, 0, 0));
}

void BM_ShopFrameWithSixCustomers(benchmark::State& state) {
  TempDir dir;
  WriteStockedShop(dir.path, 40);
  HarnessOptions o;
  o.saveDir = dir.path;
  Harness h(o);
  if (!h.Start()) std::abort();
  eng::E().log.echo = false;
  if (NPC_Spawner* s = eng::E().FindObjectOfType<NPC_Spawner>()) eng::E().Destroy(s->gameObject());
  ShopVariable::ShopGlobal->Open = true;
  const int customers = int(state.range(0));
  h.Wait(1.0f);
  if (customers) SixCustomers();
  h.Wait(21.0f);  // they have looked and chosen, and walk to the shelves
  int frame = 0;
  for (auto _ : state) {
    h.Frames(1);
    if (customers && ++frame % 60 == 0) {
      state.PauseTiming();
      if (Customers().size() < 6) {
        SixCustomers();
        h.Frames(1);
      }
      state.ResumeTiming();
    }
  }
  int walking = 0;
  for (NPC* c : Customers()) walking += c->phase == "shopping" || c->phase == "picking";
  state.counters["shopping"] = walking;
}
// Without customers for comparison: the difference is what customers cost.
BENCHMARK(BM_ShopFrameWithSixCustomers)->Arg(6)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// An open day, 15 minutes of game time in a shop of four stocked units, at a fixed frame time of
// 1/60 s (the executable's) and of 0.1 s (the soak test's).
void BM_HeadlessOpenDay(benchmark::State& state) {
  TempDir dir;
  WriteStockedShop(dir.path, 4);
  HarnessOptions o;
  o.saveDir = dir.path;
  o.frameTime = 1.0f / float(state.range(0));
  constexpr float kGameSeconds = 900.0f;
  double wall = 0.0, shoppers = 0.0;
  for (auto _ : state) {
    Harness h(o);
    if (!h.Start()) std::abort();
    eng::E().log.echo = false;
    ShopVariable::ShopGlobal->Open = true;
    const auto t0 = Clock::now();
    h.Wait(kGameSeconds);
    const double w = std::chrono::duration<double>(Clock::now() - t0).count();
    wall += w;
    state.SetIterationTime(w);
    shoppers = double(eng::E().FindObjectOfType<NPC_Spawner>()->spawned);
  }
  state.counters["timesRealTime"] = double(kGameSeconds) * double(state.iterations()) / wall;
  state.counters["customers"] = shoppers;
}
BENCHMARK(BM_HeadlessOpenDay)->Arg(60)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
