#pragma once
// Small builders and an event recorder shared by the physics and navigation tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace eng::testing {

inline GameObject* Box(const char* name, glm::vec3 pos, glm::vec3 size, int layer = 0, bool trigger = false,
                       GameObject* parent = nullptr) {
  GameObject* g = Engine::Get().CreateObject(name, parent);
  g->SetLocalPosition(pos);
  g->SetLayer(layer);
  auto* b = g->AddComponent<BoxCollider>();
  b->SetSize(size);
  b->SetTrigger(trigger);
  return g;
}

// Records trigger and collision callbacks as "enter:Other", "stay:Other", "exit:Other", "hit:Other".
struct EventLog : Behaviour<EventLog> {
  std::vector<std::string> events;
  std::vector<std::string>* sink = nullptr;  // a copy that outlives the object
  void Add(std::string e) {
    if (sink) sink->push_back(e);
    events.push_back(std::move(e));
  }
  void OnTriggerEnter(Collider& c) override { Add("enter:" + c.gameObject()->name); }
  void OnTriggerStay(Collider& c) override { Add("stay:" + c.gameObject()->name); }
  void OnTriggerExit(Collider& c) override { Add("exit:" + c.gameObject()->name); }
  void OnCollisionEnter(Collider& c) override { Add("hit:" + c.gameObject()->name); }
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& s : events) n += s == e;
    return n;
  }
  // The events without the stays, in order.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const auto& s : events)
      if (s.rfind("stay:", 0) != 0) out.push_back(s);
    return out;
  }
};

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Get().Frame(1.0f / 60.0f);
}

}  // namespace eng::testing
