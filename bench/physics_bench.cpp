// Physics and navigation costs on a shop-sized scene.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// A sync reads what changed since the last one: nothing, one shelf unit (with its bars) moved,
// or every unit moved (each frame of a shop being rearranged all at once).
void BM_SyncTransformsShopOf2000(benchmark::State& state) {
  BuildShop(2000);
  Engine::Get().Frame(1.0f / 60.0f);
  PhysicsWorld& physics = PhysicsWorld::Get();
  std::vector<GameObject*> units;
  for (GameObject* g : Engine::Get().SceneObjects())
    if (g->name == "Shelf") units.push_back(g);
  const size_t moved = state.range(0) < 0 ? units.size() : size_t(state.range(0));
  float dz = 0.01f;
  for (auto _ : state) {
    for (size_t i = 0; i < moved; ++i) units[i]->SetLocalPosition(units[i]->localPosition + glm::vec3(0, 0, dz));
    dz = -dz;
    physics.SyncTransforms();
  }
  state.counters["units_moved"] = double(moved);
}
BENCHMARK(BM_SyncTransformsShopOf2000)->Arg(0)->Arg(1)->Arg(-1)->Unit(benchmark::kMicrosecond);

// 50 boxes in a pile, 20 trigger volumes and 10 agents walking across the shop and back, short
// of the pile.
struct StepScene {
  std::vector<NavMeshAgent*> agents;
  std::vector<Rigidbody*> boxes;
  int frame = 0;
  void Frame() {
    if (frame++ % 400 == 0)
      for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination({-13.0f + float(i) * 2.6f, 0, (frame / 400) % 2 ? -13.0f : 11.0f});
    Engine::Get().Frame(0.02f);
  }
  int Sleeping() const {
    int n = 0;
    for (Rigidbody* rb : boxes) n += rb->IsSleeping();
    return n;
  }
};

StepScene BuildStepScene() {
  StepScene s;
  BuildShop(200);
  Engine::Get().CreateObject("Area")->AddComponent<NavMeshSurface>()->size = {30, 6, 30};
  for (int i = 0; i < 50; ++i) {
    GameObject* b = Box("Stock", {-13.0f + (i % 10) * 0.6f, 0.25f + (i / 10) * 0.5f, 13.5f}, {0.5f, 0.5f, 0.5f}, 6);
    s.boxes.push_back(b->AddComponent<Rigidbody>());
  }
  for (int i = 0; i < 20; ++i) Box("Zone", {-13.0f + i * 1.3f, 1.0f, -13.7f}, {1.0f, 2.0f, 1.0f}, 0, true);
  for (int i = 0; i < 10; ++i) {
    GameObject* g = Engine::Get().CreateObject("Customer");
    g->SetLocalPosition({-13.0f + i * 2.6f, 0, -13.0f});
    auto* cap = g->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.3f);
    cap->SetHeight(1.8f);
    cap->SetCenter({0, 0.9f, 0});
    s.agents.push_back(g->AddComponent<NavMeshAgent>());
  }
  for (int i = 0; i < 240; ++i) s.Frame();  // boxes settle
  return s;
}

// One frame holding exactly one fixed step, with the pile at rest.
void BM_FixedStepRestingBoxesTriggersAgents(benchmark::State& state) {
  StepScene s = BuildStepScene();
  int least = 50;
  for (auto _ : state) {
    s.Frame();
    least = std::min(least, s.Sleeping());
  }
  state.counters["sleeping_boxes"] = s.Sleeping();
  state.counters["least_sleeping"] = least;
}
BENCHMARK(BM_FixedStepRestingBoxesTriggersAgents)->Unit(benchmark::kMicrosecond);

// The same with the pile woken every frame: what a pile costs while Bullet still solves it.
void BM_FixedStepAwakeBoxesTriggersAgents(benchmark::State& state) {
  StepScene s = BuildStepScene();
  for (auto _ : state) {
    for (Rigidbody* rb : s.boxes) rb->WakeUp();
    s.Frame();
  }
  state.counters["sleeping_boxes"] = s.Sleeping();
}
BENCHMARK(BM_FixedStepAwakeBoxesTriggersAgents)->Unit(benchmark::kMicrosecond);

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
