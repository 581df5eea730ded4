// Shelf costs: the fill pressed on a full bar (the whole walk of a full box, in the click's
// frame) and the restore of 40 full units (about 1,000 slots) at load, which all run in one
// frame 0.2 s after the shop's first frame (target 20 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "StockedUnitsSave.h"
#include "content/harness/Harness.h"
#include "engine/core/Guid.h"
#include "engine/save/SaveStore.h"
#include "shop_state/GlobalVariables.h"
#include "stock/BoxDataHolder.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SpawnBox.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;
using Clock = std::chrono::steady_clock;

// 20 shelvings (36 slots) and 20 single shelves (15 slots): 1,020 stocked slots.
void WriteFullShop(const fs::path& dir) {
  eng::Engine::Reset().log.echo = false;
  SaveStore::SetFolder(dir);
  SaveStore::Save("Tutorial", false);
  SaveStockedUnits(40, [](int i) { return glm::vec3(float(i % 8) * 2.0f - 8.0f, 0.0f, float(i / 8) * 2.0f - 4.0f); });
  SaveStore::CloseAll();
}

bool AnySpawned() {
  for (ShelfDataHolder* u : eng::E().FindObjectsOfType<ShelfDataHolder>())
    if (u->Spawned()) return true;
  return false;
}

void BM_RestoreFortyFullUnits(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "cs-shelf-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  const fs::path dir = pattern;
  WriteFullShop(dir);
  HarnessOptions o;
  o.saveDir = dir;
  for (auto _ : state) {
    Harness h(o);
    if (!h.Start()) std::abort();
    eng::E().log.echo = false;
    double frame = 0.0;
    while (!AnySpawned()) {  // the frame in which the units restore
      const auto t0 = Clock::now();
      h.Frames(1);
      frame = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.SetIterationTime(frame);
  }
  SaveStore::CloseAll();
  fs::remove_all(dir);
}
BENCHMARK(BM_RestoreFortyFullUnits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FillAFullBar(benchmark::State& state) {
  Harness h(ReturningPlayer());
  if (!h.Start()) std::abort();
  eng::E().log.echo = false;
  GlobalVariables& g = *GlobalVariables::GlobalVariablesG;
  eng::GameObject* t = eng::E().FindTemplate("Shelving - Prefab");
  ShelfDataHolder* unit = eng::E().Instantiate(t, {0.0f, 0.0f, -2.0f}, glm::quat(1, 0, 0, 0))->GetComponent<ShelfDataHolder>();
  h.Wait(0.25f);
  ShelfData& bar = *unit->shelfBars.front();
  auto* box = g.spawnBox->SpawnCustomBox("Cookies", 12)->GetComponent<BoxDataHolder>();
  h.Wait(0.15f);
  box->PickUp();
  bar.StartFillShelfCoroutine();  // the bar fills up; the box keeps six
  while (g.moveProgress || g.itemLerp) h.Frames(1);
  for (auto _ : state) {
    bar.StartFillShelfCoroutine();  // "SHELF IS FULL" within the call
    state.PauseTiming();
    h.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FillAFullBar)->Unit(benchmark::kMicrosecond);

}  // namespace
