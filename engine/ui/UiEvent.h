#pragma once
// A widget event (a button's click, a slider's change, a field's edit). Scene-wired listeners
// are kept apart from run-time ones: RemoveAllListeners drops only the run-time ones, as the HUD
// code rebinds buttons every frame while the scene's own wiring must stay. Invoke runs over a
// snapshot, so listeners added or removed during a dispatch take effect from the next one; a
// listener whose owner component is destroyed (this frame included) is skipped.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace eng {

bool IsLiveListener(SlotId owner);

template <class... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;

  // Run-time listeners. With an owner, the listener dies with that component.
  uint64_t AddListener(Fn fn, const Component* owner = nullptr) { return Push(runtime_, std::move(fn), owner, {}); }
  void RemoveListener(uint64_t id) {
    std::erase_if(runtime_, [&](const L& l) { return l.id == id; });
  }
  void RemoveListenersOf(const Component* owner) {
    std::erase_if(runtime_, [&](const L& l) { return l.hasOwner && l.owner == owner->slotId(); });
  }
  void RemoveAllListeners() { runtime_.clear(); }

  // Scene-wired listeners: a function bound to an owner, or a method of a component by name (the
  // argument, if any, is passed as the method's argument). Handles to the target are remapped
  // when a template is copied, so a wired button in a template calls into its own copy.
  uint64_t AddPersistentListener(Fn fn, const Component* owner = nullptr) {
    return Push(persistent_, std::move(fn), owner, {});
  }
  uint64_t AddPersistentListener(const Component* target, std::string method) {
    return Push(persistent_, {}, target, std::move(method));
  }
  void RemovePersistentListener(uint64_t id) {
    std::erase_if(persistent_, [&](const L& l) { return l.id == id; });
  }

  size_t ListenerCount() const { return runtime_.size(); }
  size_t PersistentCount() const { return persistent_.size(); }

  void Invoke(Args... args) {
    std::vector<L> snapshot;
    snapshot.reserve(persistent_.size() + runtime_.size());
    snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
    snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
    for (L& l : snapshot) {
      SlotId owner = l.owner.id();
      if (l.hasOwner && !IsLiveListener(owner)) continue;
      if (!l.method.empty()) {
        Component* c = l.owner.get();
        if (!c) continue;  // wired to nothing
        if (!c->CallMethod(l.method, PackArg(args...)))
          Log::Error("UI event: no method " + l.method + " on the wired component");
      } else if (l.fn) {
        l.fn(args...);
      }
    }
  }

  UiEvent() = default;
  // A copy (a widget copied from a template) keeps only the wired listeners, whose target handles
  // are remapped into the copy; run-time listeners belong to the code that added them.
  UiEvent(const UiEvent& o) : persistent_(o.persistent_), nextId_(o.nextId_) {}
  UiEvent& operator=(const UiEvent& o) {
    persistent_ = o.persistent_;
    runtime_.clear();
    nextId_ = o.nextId_;
    return *this;
  }

 private:
  struct L {
    uint64_t id = 0;
    Fn fn;
    Ref<Component> owner;
    bool hasOwner = false;
    std::string method;
  };
  uint64_t Push(std::vector<L>& list, Fn fn, const Component* owner, std::string method) {
    L l;
    const uint64_t id = ++nextId_;
    l.id = id;
    l.fn = std::move(fn);
    l.owner = Ref<Component>(owner);
    l.hasOwner = owner != nullptr;
    l.method = std::move(method);
    list.push_back(std::move(l));
    return id;
  }
  static std::any PackArg() { return {}; }
  template <class A>
  static std::any PackArg(const A& a) { return std::any(a); }

  std::vector<L> persistent_;
  std::vector<L> runtime_;
  uint64_t nextId_ = 0;
};

}  // namespace eng
