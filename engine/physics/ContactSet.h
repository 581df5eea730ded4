#pragma once
// The colliders a trigger touches, each once: leaving one of two contacts never reads as free,
// and a contact torn down or switched off (which may not report its exit) can be pruned.
#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace eng {

class ContactSet {
 public:
  void Enter(Collider& c) {
    const Ref<Collider> r(&c);
    if (std::find(items_.begin(), items_.end(), r) == items_.end()) items_.push_back(r);
  }
  void Exit(Collider& c) { std::erase(items_, Ref<Collider>(&c)); }
  void Prune() {
    std::erase_if(items_, [](const Ref<Collider>& c) {
      return !c || c->IsDestroyed() || !c->isActiveAndEnabled() || c->gameObject()->IsDestroyed();
    });
  }
  void clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

 private:
  std::vector<Ref<Collider>> items_;
};

}  // namespace eng
