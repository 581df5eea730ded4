// The shop scene's frame costs: one frame of game logic and physics with a pile of delivered
// boxes beside the standing player and one with 40 full shelf units (target 0.3 ms each), and
// headless hours of the shop (targets:
// 3,000 times real time empty, 2,000 times with the pile).
#include <benchmark/benchmark.h>

#include "StockedUnitsSave.h"
#include "content/harness/Harness.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "shop_state/GlobalVariables.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SpawnBox.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int SleepingBoxes() {
  int n = 0;
  for (eng::Rigidbody* rb : eng::E().FindObjectsOfType<eng::Rigidbody>()) n += rb->IsSleeping();
  return n;
}

// Boxes delivered as an order delivers them (one every 0.4 s at the spawn points by the
// entrance, where they heap up against the player standing inside it), then left to rest: 10 s,
// and on until every box sleeps (at most a minute). Answers the seconds it took after the last.
float PileBoxesBesidePlayer(Harness& h, int boxes) {
  SpawnBox* spawner = GlobalVariables::GlobalVariablesG->spawnBox.get();
  for (int i = 0; i < boxes; ++i) {
    spawner->SpawnCustomBox("Cola", 12);
    h.Wait(0.4f);
  }
  float waited = 10.0f;
  h.Wait(waited);
  for (; waited < 60.0f && SleepingBoxes() < boxes; waited += 1.0f) h.Wait(1.0f);
  return waited;
}

// Its own function, so a profiler can collect the timed frames alone.
[[gnu::noinline]] void RunFrames(int frames) {
  for (int f = 0; f < frames; ++f) eng::E().Frame(kFrame);
}

bool StartShop(Harness& h, benchmark::State& state) {
  eng::E().log.echo = false;
  if (!h.Start()) {
    state.SkipWithError(h.error.c_str());
    return false;
  }
  eng::E().log.echo = false;
  return true;
}

// A fixed number of frames, so the shop and its pile are made once.
void BM_ShopFrameWithPile(benchmark::State& state) {
  Harness h(ReturningPlayer());
  if (!StartShop(h, state)) return;
  PileBoxesBesidePlayer(h, int(state.range(0)));
  for (auto _ : state) eng::E().Frame(kFrame);
  state.counters["sleeping_boxes"] = SleepingBoxes();
  size_t components = 0;
  for (eng::GameObject* g : eng::E().SceneObjects()) components += g->components().size();
  state.counters["components"] = double(components);
}
BENCHMARK(BM_ShopFrameWithPile)->Arg(200)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The expanded shop with 40 shelf units full of items (1,020 stocked slots), the player standing.
void BM_ShopFrameWithFullShelves(benchmark::State& state) {
  TempDir dir;
  WriteStockedShop(dir.path, 40);
  HarnessOptions o = ReturningPlayer();
  o.saveDir = dir.path;
  Harness h(o);
  if (!StartShop(h, state)) return;
  h.Wait(1.0f);  // the units restore their slots 0.2 s in
  for (auto _ : state) eng::E().Frame(kFrame);
  state.counters["units"] = double(eng::E().FindObjectsOfType<ShelfDataHolder>(false).size());
}
BENCHMARK(BM_ShopFrameWithFullShelves)->Iterations(3000)->Unit(benchmark::kMillisecond);

// A day's scene load: the old scene torn down, the new one built and woken.
void BM_ShopSceneLoad(benchmark::State& state) {
  Harness h(ReturningPlayer());
  if (!StartShop(h, state)) return;
  for (auto _ : state) eng::E().LoadSceneNow("MainShopScene");
}
BENCHMARK(BM_ShopSceneLoad)->Unit(benchmark::kMillisecond);

// An hour of game time at the headless frame rate; x_realtime is game seconds per wall second.
void BM_ShopHeadlessHour(benchmark::State& state) {
  Harness h(ReturningPlayer());
  if (!StartShop(h, state)) return;
  const float settled = PileBoxesBesidePlayer(h, int(state.range(0)));
  const int minutes = int(state.range(1));
  for (auto _ : state) RunFrames(60 * 60 * minutes);
  state.counters["x_realtime"] = benchmark::Counter(60.0 * minutes * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["sleeping_boxes"] = SleepingBoxes();
  state.counters["colliders"] = double(eng::E().FindObjectsOfType<eng::Collider>().size());
  state.counters["settle_s"] = settled;
}
BENCHMARK(BM_ShopHeadlessHour)->Args({0, 60})->Args({200, 60})->Args({200, 1})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
