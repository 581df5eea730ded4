#pragma once
// The base of every behaviour. The engine calls the hooks; the game overrides what it needs.
// Derive through Behaviour<T> so that templates can copy the component with its field values.
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Collider;
class Component;

// Methods reachable by name, for delayed calls and messages.
struct MethodEntry {
  std::string_view name;
  void (*call)(Component*, const std::any&);
};
class MethodTable {
 public:
  MethodTable(std::initializer_list<MethodEntry> entries) : entries_(entries) {}
  const MethodEntry* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }

 private:
  std::vector<MethodEntry> entries_;
};

#define ENG_METHOD(Cls, M) \
  ::eng::MethodEntry { #M, [](::eng::Component* c, const std::any&) { static_cast<Cls*>(c)->M(); } }
#define ENG_METHOD_ARG(Cls, M, T)                                                  \
  ::eng::MethodEntry {                                                             \
    #M, [](::eng::Component* c, const std::any& a) {                               \
      if (const T* v = std::any_cast<T>(&a)) static_cast<Cls*>(c)->M(*v);          \
      else static_cast<Cls*>(c)->M(T{});                                           \
    }                                                                              \
  }

using RoutineId = uint64_t;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const;
  ObjRef object() const { return owner_; }
  SlotId slotId() const { return self_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Hooks, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  // Lower runs first among the first-frame hooks of one frame.
  virtual int FirstFramePriority() const { return 0; }
  virtual const MethodTable* Methods() const { return nullptr; }

  // The hooks the engine lists per hook (so that it visits only what has work), as bits: a
  // class that cannot say (not made through Behaviour) counts as overriding them all.
  enum : unsigned { kHookUpdate = 1u, kHookTriggerStay = 2u, kAllHooks = ~0u };
  virtual unsigned OverriddenHooks() const { return kAllHooks; }
  bool Overrides(unsigned hook) const { return (hooks_ & hook) != 0; }
  // Leaves the per-frame hook out while paused; the component stays enabled. For one with
  // nothing to do until something wakes it (a box at rest, woken by its body).
  void PauseUpdates(bool paused);
  bool updatesPaused() const { return updatesPaused_; }

  // Routines.
  RoutineId StartRoutine(Routine r);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Delayed calls by method name.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float interval);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool CallMethod(std::string_view method, const std::any& arg = {});

  // Lifetime checks usable from anywhere.
  bool IsDestroyed() const;

  virtual std::unique_ptr<Component> CloneComponent() const = 0;

 protected:
  // Copies fields, not identity: the copy gets its own slot and owner.
  Component(const Component& o) : enabled_(o.enabled_) {}

 private:
  friend class Engine;
  friend class GameObject;
  ObjRef owner_;
  SlotId self_;
  uint64_t order_ = 0;
  unsigned hooks_ = kAllHooks;  // OverriddenHooks(), read once when the engine takes it in
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool destroyHookRan_ = false;
  bool wasEnabledActive_ = false;  // OnEnable has run without a matching OnDisable
  bool updatesPaused_ = false;
  int routineCount_ = 0;
};

template <class T, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  Ref<T> ref() const { return Ref<T>(static_cast<const T*>(this)); }
  // A hook that no class between T and Component declares is still Component's own.
  unsigned OverriddenHooks() const override {
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= Component::kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
      hooks |= Component::kHookTriggerStay;
    return hooks;
  }
};

template <class T>
Ref<T>::Ref(const T* c) : id_(c ? static_cast<const Component*>(c)->slotId() : SlotId{}) {}

}  // namespace eng
