// Save store costs: one float written through (target 50 us) and a store of 10,000 keys opened
// and read back key by key, as a game load does (target 20 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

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
