// Physics and navigation costs on a shop-sized scene.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/PhysicsTestUtil.h"

namespace {

using namespace eng;
using eng::testing::Box;

// A 30 m square shop: floor, four walls and shelf units of one frame and bars, up to `colliders`.
void BuildShop(int colliders) {
  Engine::Reset().log.echo = false;
  Box("Floor", {0, -0.5f, 0}, {30, 1, 30}, 7);
  Box("WallN", {0, 1.5f, 15}, {30, 3, 0.2f}, 9);
  Box("WallS", {0, 1.5f, -15}, {30, 3, 0.2f}, 9);
  Box("WallE", {15, 1.5f, 0}, {0.2f, 3, 30}, 9);
  Box("WallW", {-15, 1.5f, 0}, {0.2f, 3, 30}, 9);
  int n = 5;
  for (int row = 0; n < colliders; ++row)
    for (int col = 0; col < 12 && n < colliders; ++col) {
      GameObject* unit = Box("Shelf", {-12.0f + col * 2.2f, 1.0f, -12.0f + (row % 12) * 2.2f + (row / 12) * 0.05f},
                             {1.8f, 2.0f, 0.5f}, 10);
      ++n;
      for (int bar = 0; bar < 4 && n < colliders; ++bar, ++n)
        Box("Bar", {0, -0.7f + bar * 0.45f, 0.3f}, {1.7f, 0.05f, 0.1f}, 11, false, unit);
    }
}

void BM_Raycast1000InShopOf2000(benchmark::State& state) {
  BuildShop(2000);
  Engine::Get().Frame(1.0f / 60.0f);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-13.0f, 13.0f), dir(-1.0f, 1.0f), height(0.5f, 1.8f);
  struct Ray {
    glm::vec3 o, d;
  };
  std::vector<Ray> rays(1000);
  for (auto& r : rays) r = {{pos(rng), height(rng), pos(rng)}, {dir(rng), dir(rng) * 0.5f, dir(rng)}};
  PhysicsWorld& physics = PhysicsWorld::Get();
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      RaycastHit hit;
      hits += physics.Raycast(r.o, r.d, hit, 10.0f);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = double(physics.colliderCount());
  state.counters["hit_share"] = double(hits) / double(state.iterations() * rays.size());
}
BENCHMARK(BM_Raycast1000InShopOf2000)->Unit(benchmark::kMillisecond);

// Once a frame the first query reads every transform.
void BM_SyncTransformsShopOf2000(benchmark::State& state) {
  BuildShop(2000);
  Engine::Get().Frame(1.0f / 60.0f);
  PhysicsWorld& physics = PhysicsWorld::Get();
  for (auto _ : state) physics.SyncTransforms();
}
BENCHMARK(BM_SyncTransformsShopOf2000)->Unit(benchmark::kMicrosecond);

// One frame holding exactly one fixed step: 50 resting boxes, 20 trigger volumes, 10 walking agents.
void BM_FixedStepBoxesTriggersAgents(benchmark::State& state) {
  BuildShop(200);
  Engine::Get().CreateObject("Area")->AddComponent<NavMeshSurface>()->size = {30, 6, 30};
  for (int i = 0; i < 50; ++i) {
    GameObject* b = Box("Stock", {-13.0f + (i % 10) * 0.6f, 0.25f + (i / 10) * 0.5f, 13.5f}, {0.5f, 0.5f, 0.5f}, 6);
    b->AddComponent<Rigidbody>();
  }
  for (int i = 0; i < 20; ++i) Box("Zone", {-13.0f + i * 1.3f, 1.0f, -13.7f}, {1.0f, 2.0f, 1.0f}, 0, true);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 10; ++i) {
    GameObject* g = Engine::Get().CreateObject("Customer");
    g->localPosition = {-13.0f + i * 2.6f, 0, -13.0f};
    auto* cap = g->AddComponent<CapsuleCollider>();
    cap->radius = 0.3f;
    cap->height = 1.8f;
    cap->center = {0, 0.9f, 0};
    agents.push_back(g->AddComponent<NavMeshAgent>());
  }
  for (int i = 0; i < 240; ++i) Engine::Get().Frame(1.0f / 60.0f);  // boxes settle
  int k = 0;
  for (auto _ : state) {
    if (k++ % 400 == 0)  // keep them walking across the shop and back
      for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination({-13.0f + float(i) * 2.6f, 0, (k / 400) % 2 ? -13.0f : 13.0f});
    Engine::Get().Frame(0.02f);
  }
  int sleeping = 0;
  for (Rigidbody* rb : Engine::Get().FindObjectsOfType<Rigidbody>()) sleeping += rb->IsSleeping();
  state.counters["sleeping_boxes"] = sleeping;
}
BENCHMARK(BM_FixedStepBoxesTriggersAgents)->Unit(benchmark::kMicrosecond);

void BM_NavRebuildShop(benchmark::State& state) {
  BuildShop(2000);
  Engine::Get().CreateObject("Area")->AddComponent<NavMeshSurface>()->size = {30, 6, 30};
  Engine::Get().Frame(1.0f / 60.0f);
  NavWorld& nav = NavWorld::Get();
  bool ok = true;
  for (auto _ : state) ok = ok && nav.Rebuild();
  if (!ok) state.SkipWithError("no mesh");
}
BENCHMARK(BM_NavRebuildShop)->Unit(benchmark::kMillisecond);

}  // namespace
