#pragma once
// A journal of hook calls shared by the engine tests, and a component that writes to it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Returns what was written since the last call and starts a fresh page.
inline std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

inline void Note(const std::string& line) { Journal().push_back(line); }

class Recorder : public eng::Behaviour<Recorder> {
 public:
  explicit Recorder(std::string name = "r", int firstFramePriority = 0)
      : label(std::move(name)), priority(firstFramePriority) {}
  void Awake() override { Note(label + ":Awake"); }
  void OnEnable() override { Note(label + ":OnEnable"); }
  void Start() override { Note(label + ":Start"); }
  void Update() override {
    Note(label + ":Update");
    ++updates;
  }
  void OnDisable() override { Note(label + ":OnDisable"); }
  void OnDestroy() override { Note(label + ":OnDestroy"); }
  int FirstFramePriority() const override { return priority; }

  std::string label;
  int priority = 0;
  int updates = 0;
};

// A fresh engine with an empty journal and quiet error echo; every test starts from one.
inline eng::Engine& FreshEngine() {
  eng::Engine& e = eng::Engine::Reset();
  e.log.echo = false;
  Journal().clear();
  return e;
}

inline constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(int n) {
  for (int i = 0; i < n; ++i) eng::Engine::Get().Frame(kFrame);
}

}  // namespace enginetest
