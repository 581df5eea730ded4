/*
 * Keeps a list of callbacks and calls them in the order they were added. Add returns an id for
 * Remove, and an owner's slot id lets Invoke drop listeners whose component is no longer live.
 */
#pragma once
// A static multicast event. Listeners bound to a component are skipped once it is gone.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

bool IsLiveListener(SlotId owner);

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  uint64_t Add(const Component* owner, Fn fn) {
    // Ids start at 1, so 0 is free to mean no subscription.
    listeners_.push_back({owner ? owner->slotId() : SlotId{}, owner != nullptr, ++nextId_, std::move(fn)});
    return nextId_;
  }
  void Remove(uint64_t id) { std::erase_if(listeners_, [&](const L& l) { return l.id == id; }); }
  void RemoveOwner(const Component* owner) {
    std::erase_if(listeners_, [&](const L& l) { return l.hasOwner && l.owner == owner->slotId(); });
  }
  void Clear() { listeners_.clear(); }
  void Invoke(Args... args) {
    std::erase_if(listeners_, [](const L& l) { return l.hasOwner && !IsLiveListener(l.owner); });
    // Listeners may add or remove others while running, which would invalidate a walk over
    // listeners_. One added now waits for the next Invoke; one removed now still runs in this
    // round if its owner is live.
    auto snapshot = listeners_;
    for (auto& l : snapshot)
      if (!l.hasOwner || IsLiveListener(l.owner)) l.fn(args...);
  }
  size_t size() const { return listeners_.size(); }

 private:
  struct L {
    SlotId owner;
    bool hasOwner;
    uint64_t id;
    Fn fn;
  };
  std::vector<L> listeners_;
  uint64_t nextId_ = 0;
};

}  // namespace eng
