// Engine frame costs: an idle scene of 1,000 objects with per-frame hooks (target 50 us a frame)
// and 10,000 routines waiting on timers (target 200 us a frame).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What an idle shop object does each frame: reads its state and finds nothing to do.
class Idle : public eng::Behaviour<Idle> {
 public:
  void Update() override {
    if (busy) ++work;
    benchmark::DoNotOptimize(work);
  }
  bool busy = false;
  int work = 0;
};

class Waiter : public eng::Behaviour<Waiter> {
 public:
  eng::Routine Wait(float seconds) {
    for (;;) co_await eng::WaitSeconds{seconds};
  }
};

void BM_IdleSceneFrame(benchmark::State& state) {
  eng::Engine& e = eng::Engine::Reset();
  const int objects = int(state.range(0));
  for (int i = 0; i < objects; ++i) {
    eng::GameObject* g = e.CreateObject("Idle " + std::to_string(i));
    g->AddComponent<Idle>();
  }
  e.Frame(kFrame);  // the first frames are behind
  for (auto _ : state) e.Frame(kFrame);
  state.SetItemsProcessed(int64_t(state.iterations()) * objects);
}
BENCHMARK(BM_IdleSceneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Routines spread over one component per ten, each waiting `wait(i)` seconds; then frames.
template <class WaitFor>
void RunTimerRoutines(benchmark::State& state, WaitFor wait) {
  eng::Engine& e = eng::Engine::Reset();
  const int routines = int(state.range(0));
  std::vector<Waiter*> waiters;
  for (int i = 0; i < routines / 10; ++i) waiters.push_back(e.CreateObject("Waiter")->AddComponent<Waiter>());
  for (int i = 0; i < routines; ++i) {
    Waiter* w = waiters[size_t(i) % waiters.size()];
    w->StartRoutine(w->Wait(wait(i)));
  }
  e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
  state.SetItemsProcessed(int64_t(state.iterations()) * routines);
}

// 10,000 routines over 1,000 components, none due in the measured frames.
void BM_TimerRoutinesFrame(benchmark::State& state) {
  RunTimerRoutines(state, [](int) { return 1e6f; });
}
BENCHMARK(BM_TimerRoutinesFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same routines with timers of 0.5 to 2 s, so that some resume in every frame.
void BM_TimerRoutinesResumingFrame(benchmark::State& state) {
  RunTimerRoutines(state, [](int i) { return 0.5f + 1.5f * float(i % 97) / 96.0f; });
}
BENCHMARK(BM_TimerRoutinesResumingFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
