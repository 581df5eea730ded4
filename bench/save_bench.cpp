// Save store costs: one float written through (target 50 us), one save inside play over a
// delivery of 200 stock boxes (target 15 us a save) and a store of 10,000 keys opened and read
// back key by key, as a game load does (target 20 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;

struct TempFolder {
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "cs-save-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
    eng::Engine::Reset();
    SaveStore::SetFolder(path);
  }
  ~TempFolder() {
    SaveStore::CloseAll();
    fs::remove_all(path);
  }
  fs::path path;
};

void BM_SaveOneFloat(benchmark::State& state) {
  TempFolder folder;
  SaveStore::Save("money", 0.0f, "bench.sav");  // the file exists and is open, as in play
  float money = 0.0f;
  for (auto _ : state) {
    money += 0.25f;
    SaveStore::Save("money", money, "bench.sav");
  }
}
BENCHMARK(BM_SaveOneFloat)->Unit(benchmark::kMicrosecond);

// The keys a delivery of 200 boxes writes in play: per box its 12 slots' items in the slot file,
// the grown box list, its landing position and the balance. Reported per save (per_save), every
// checkpoint that falls inside the run included. Between runs, untimed, the day ends as in the
// game: the boxes are disposed of (their keys deleted) and the next scene load checkpoints.
void BM_DeliverySaveWrite(benchmark::State& state) {
  TempFolder folder;
  constexpr int kBoxes = 200, kSlots = 12;
  const std::string shop = "SaveFile.es3", slots = "slotData.es3";
  SaveStore::Save("Balance", 10000.0f, shop);
  SaveStore::Save("Tutorial", false, shop);
  SaveStore::Save("ShopName", std::string("My Shop"), shop);
  std::vector<std::string> ids;
  int saves = 0, day = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& id : ids) {
      SaveStore::DeleteKeysWithPrefix(id, slots);
      SaveStore::DeleteKeysWithPrefix(id, shop);
    }
    SaveStore::Save("prefabData", std::vector<std::string>{}, shop);
    SaveStore::Checkpoint();
    ids.clear();
    for (int i = 0; i < kBoxes; ++i) {
      char id[40];
      std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012d", day, i);
      ids.emplace_back(id);
    }
    ++day;
    std::vector<std::string> list;
    float balance = SaveStore::Load<float>("Balance", 0.0f, shop);
    state.ResumeTiming();
    for (const std::string& id : ids) {
      for (int s = 0; s < kSlots; ++s) SaveStore::Save(id + "Slot" + std::to_string(s), std::string("item-milk"), slots);
      list.push_back(id);
      SaveStore::Save("prefabData", list, shop);
      SaveStore::Save(id + "pos", glm::vec3(1.5f, 0.2f, -3.0f), shop);
      balance -= 12.5f;
      SaveStore::Save("Balance", balance, shop);
      saves += kSlots + 3;
    }
  }
  state.counters["per_save"] = benchmark::Counter(double(saves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DeliverySaveWrite)->Unit(benchmark::kMillisecond)->UseRealTime();  // I/O waits count

void BM_Load10000Keys(benchmark::State& state) {
  TempFolder folder;
  std::vector<std::string> keys;
  for (int i = 0; i < 10000; ++i) keys.push_back("item" + std::to_string(i) + ".price");
  for (size_t i = 0; i < keys.size(); ++i) SaveStore::Save(keys[i], float(i) * 0.5f, "bench.sav");
  for (auto _ : state) {
    SaveStore::CloseAll();  // each round opens the file afresh
    float sum = 0.0f;
    for (const auto& k : keys) sum += SaveStore::Load<float>(k, 0.0f, "bench.sav");
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Load10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
