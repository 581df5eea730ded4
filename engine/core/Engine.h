#pragma once
// The engine: the object world, the frame in its fixed order, scenes, templates, routines,
// delayed calls, tweens, time, random and the log. One instance is current at a time; tests
// make a fresh one with Engine::Reset().
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace eng {

// A part of the engine that joins the frame at fixed points (UI, physics, navigation, audio...).
class Module {
 public:
  virtual ~Module() = default;
  virtual int Order() const { return 0; }        // lower runs first at each point
  virtual void Input() {}                        // frame step 1
  virtual void FixedStep(float /*dt*/) {}        // frame step 2, at 50 Hz
  virtual void LateFrame() {}                    // after tweens, before teardown
  virtual void OnTeardown(GameObject& /*obj*/) {}  // an object is about to be freed
  virtual void OnSceneUnloaded() {}
};

using SceneBuilder = std::function<void()>;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Inline: hooks ask for it many times a frame.
  static Engine& Get() { return current_ ? *current_ : Create(); }
  // Replaces the current engine with a fresh one (tests; and the app at start).
  static Engine& Reset();

  // The frame, in its decided order. dt is the unscaled frame time in seconds.
  void Frame(float dt);

  // Objects.
  GameObject* CreateObject(std::string name, ObjRef parent = {});  // under a template: part of it
  GameObject* CreateTemplate(std::string name);
  GameObject* FindTemplate(std::string_view name) const;
  GameObject* Instantiate(const GameObject* tmpl);
  GameObject* Instantiate(const GameObject* tmpl, const glm::vec3& pos, const glm::quat& rot);
  GameObject* Instantiate(const GameObject* tmpl, GameObject* parent);
  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  // Scene objects only, skipping those marked for destruction.
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> SceneObjects(bool includeInactive = true) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Scenes.
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> SceneNames();  // in the order first registered
  void LoadScene(const std::string& name);     // at the end of this frame
  // Outside a frame (tests, start-up) at once; inside a frame or a routine, as LoadScene.
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return sceneName_; }
  int ActiveSceneId() const { return sceneId_; }
  bool IsBuildingScene() const { return building_; }

  // Modules, created on first use and kept for the engine's life.
  template <class M>
  M& Get();
  template <class M>
  M* Find() const;

  World& world() { return world_; }
  Time time;
  Random random;
  GuidSource guids;  // never drawn from random
  Log log;
  Tweens tweens;
  bool headless = true;

  // Routines and delayed calls (used through Component).
  RoutineId StartRoutine(Component* owner, Routine r);
  void StopRoutine(Component* owner, RoutineId id);
  void StopRoutines(Component* owner);
  void AddInvoke(Component* owner, std::string_view method, float delay, float interval);
  void CancelInvoke(Component* owner, std::string_view method);  // empty method: all
  bool IsInvoking(const Component* owner, std::string_view method) const;
  size_t RoutineCount() const;

  // Hook plumbing (used by GameObject and Component).
  void OnAttached(GameObject& obj, Component& c);
  // Objects whose active-in-hierarchy changed, in tree order, with their new state.
  void ApplyActivation(const std::vector<std::pair<ObjRef, bool>>& changes);
  void OnComponentEnabledChanged(Component& c);

 private:
  friend class Component;  // PauseUpdates
  struct Task {
    RoutineId id;
    SlotId owner;
    Routine::Handle h;
    // A copy of the routine's wait, taken when it suspends, so that the frame scan does not
    // touch every coroutine frame.
    WaitState::Kind kind = WaitState::Kind::None;
    double deadline = 0.0;
    uint64_t frame = 0;
    bool running = false;
    bool dead = false;
  };
  // Routines started from inside routines nest on the native stack; past this depth a start
  // is run as soon as the stack unwinds, so a routine that starts a copy of itself at its end
  // never grows the stack, whatever its waits.
  static constexpr int kMaxRoutineNesting = 32;
  struct Invocation {
    SlotId owner;
    std::string method;
    double deadline;
    float interval;  // < 0: once
    uint64_t frame;
    bool dead = false;
  };

  void Resume(size_t index);
  void Finish(Task& t);
  void RunRoutines();
  void RunInvokes();
  void RunStarts();
  void RunUpdates();
  void Teardown();
  void TeardownHooks(GameObject* root, std::vector<ObjRef>& dying);
  void DestroyHook(Component& c);
  void KillWorkOfDestroyed();
  void UnloadScene();
  void DoLoadScene(const std::string& name);
  void AwakeAndEnable(Component& c);
  void Disable(Component& c);
  void KillRoutinesOf(SlotId owner);
  void EndTask(size_t index, Component* owner);  // marks a task dead and ends its frame
  void CompactLists();
  GameObject* Copy(const GameObject* tmpl, GameObject* parent, const glm::vec3* pos = nullptr,
                   const glm::quat* rot = nullptr);
  std::vector<Module*> SortedModules() const;

  World world_;
  // Components whose OnEnable has run without a matching OnDisable and that override Update, in
  // creation order; changes bump the version, so a walk over it can find its place again.
  struct Listed {
    uint64_t order;
    SlotId id;
  };
  std::vector<Listed> updateList_;
  uint64_t updateListVersion_ = 0;
  void ListForUpdates(Component& c, bool on);
  struct QueuedStart {
    SlotId id;
    uint64_t frame;  // the frame in which the component became active
  };
  std::vector<QueuedStart> startQueue_;
  std::vector<SlotId> pendingAwake_;  // hooks held back while a scene is being built
  std::vector<ObjRef> pendingDestroy_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<Task> tasks_;
  std::vector<Invocation> invokes_;
  static Engine* current_;
  static Engine& Create();
  std::unordered_map<std::type_index, std::unique_ptr<Module>> modules_;
  std::vector<Module*> moduleSlots_;  // by ModuleSlot<M>(): hooks look modules up every frame
  std::vector<Module*> moduleOrder_;
  mutable std::vector<Module*> sortedModules_;  // moduleOrder_ by Order()
  std::vector<size_t> deferredStarts_;
  int routineDepth_ = 0;
  int hookDepth_ = 0;
  bool draining_ = false;
  RoutineId nextRoutine_ = 1;
  uint64_t nextOrder_ = 1;
  double fixedAccumulator_ = 0.0;
  int sceneId_ = 0;
  int nextSceneId_ = 1;
  std::string sceneName_;
  std::string pendingScene_;
  bool building_ = false;
  bool inFrame_ = false;
  size_t deadSinceCompact_ = 0;
};

inline Engine& E() { return Engine::Get(); }

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (GameObject* g : SceneObjects(includeInactive))
    if (!g->IsDestroyed() && (includeInactive || g->activeInHierarchy()))
      if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (GameObject* g : SceneObjects(includeInactive))
    if (!g->IsDestroyed() && (includeInactive || g->activeInHierarchy()))
      for (const auto& c : g->components())
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

namespace detail {
inline size_t NextModuleSlot() {
  static size_t next = 0;
  return next++;
}
template <class M>
size_t ModuleSlot() {
  static const size_t slot = NextModuleSlot();
  return slot;
}
}  // namespace detail

template <class M>
M& Engine::Get() {
  const size_t slot = detail::ModuleSlot<M>();
  if (slot < moduleSlots_.size() && moduleSlots_[slot]) return static_cast<M&>(*moduleSlots_[slot]);
  auto it = modules_.find(typeid(M));
  M* found = nullptr;
  if (it != modules_.end()) {
    found = static_cast<M*>(it->second.get());
  } else {
    auto m = std::make_unique<M>();
    found = m.get();
    moduleOrder_.push_back(m.get());
    modules_.emplace(typeid(M), std::move(m));
  }
  if (slot >= moduleSlots_.size()) moduleSlots_.resize(slot + 1, nullptr);
  moduleSlots_[slot] = found;
  return *found;
}

template <class M>
M* Engine::Find() const {
  auto it = modules_.find(typeid(M));
  return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
}

}  // namespace eng
