#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/save/SaveStore.h"

namespace eng {

Engine* Engine::current_ = nullptr;

namespace {

// Counts hooks on the stack, so that a load asked for inside one waits until they return.
struct HookScope {
  explicit HookScope(int& depth) : depth_(depth) { ++depth_; }
  ~HookScope() { --depth_; }
  HookScope(const HookScope&) = delete;
  HookScope& operator=(const HookScope&) = delete;
  int& depth_;
};

std::map<std::string, SceneBuilder>& SceneRegistry() {
  static std::map<std::string, SceneBuilder> registry;
  return registry;
}

std::vector<std::string>& SceneOrder() {
  static std::vector<std::string> order;
  return order;
}
}  // namespace

namespace detail {
double GameTime() { return Engine::Get().time.time; }
double RealTime() { return Engine::Get().time.realtime; }
uint64_t FrameCount() { return Engine::Get().time.frameCount; }
}  // namespace detail

bool detail::RoutineStopped(const Routine::promise_type& p) {
  if (p.stopped) return true;
  Component* c = Engine::Get().world().ComponentAt(p.owner);
  return !c || c->IsDestroyed();
}

const Time& Time::Now() { return Engine::Get().time; }

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine stopped on an exception: ") + e.what());
  } catch (...) {
    Log::Error("A routine stopped on an unknown exception");
  }
}

Engine::Engine() { sceneId_ = nextSceneId_++; }

Engine::~Engine() {
  // Routine frames first (they may hold handles), then every object, then the modules.
  for (size_t i = 0; i < tasks_.size(); ++i)  // a frame's locals may start routines as they go
    if (Routine::Handle h = std::exchange(tasks_[i].h, {})) h.destroy();
  tasks_.clear();
  invokes_.clear();
  auto order = world_.ObjectOrder();
  for (SlotId id : order)
    if (GameObject* g = world_.Object(id)) {
      for (Module* m : moduleOrder_) m->OnTeardown(*g);
      for (auto& c : g->components_) world_.FreeComponent(c->self_);
    }
  for (SlotId id : order) world_.FreeObject(id);
  moduleOrder_.clear();
  sortedModules_.clear();
  moduleSlots_.clear();
  modules_.clear();
}

Engine& Engine::Create() {
  current_ = new Engine();
  return *current_;
}

Engine& Engine::Reset() {
  if (current_) delete current_;  // current_ still names the old engine while it dies
  current_ = new Engine();
  return *current_;
}

std::vector<Module*> Engine::SortedModules() const {
  // Modules are only ever added (and all dropped together), so the count tells a new one.
  if (sortedModules_.size() != moduleOrder_.size()) {
    sortedModules_ = moduleOrder_;
    std::stable_sort(sortedModules_.begin(), sortedModules_.end(), [](Module* a, Module* b) { return a->Order() < b->Order(); });
  }
  return sortedModules_;
}

// ---------------------------------------------------------------- the frame

void Engine::Frame(float dt) {
  if (!(dt > 0.0f)) dt = 1.0f / 60.0f;  // never a zero or negative frame time
  inFrame_ = true;
  time.frameCount++;
  time.unscaledDeltaTime = dt;
  time.deltaTime = dt * time.timeScale;
  time.time += time.deltaTime;
  time.realtime += dt;
  auto modules = SortedModules();

  // 1. Input and UI events.
  for (Module* m : modules) m->Input();

  // 2. Fixed physics steps.
  fixedAccumulator_ += time.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    for (Module* m : modules) m->FixedStep(time.fixedDeltaTime);
    ++steps;
  }
  if (steps == 8) fixedAccumulator_ = 0.0;

  RunStarts();       // 3.
  RunUpdates();      // 4.
  RunRoutines();     // 5.
  RunInvokes();      // 6.
  tweens.Step(time.deltaTime, time.frameCount);  // 7.
  for (Module* m : modules) m->LateFrame();

  // 8. End of frame.
  Teardown();
  if (!pendingScene_.empty()) {
    std::string name = std::exchange(pendingScene_, {});
    DoLoadScene(name);
  }
  CompactLists();
  inFrame_ = false;
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  // Components that became active during this frame (a copy made by a trigger callback, a
  // panel shown by a click) get their first frame in the next one, like every other copy.
  std::vector<QueuedStart> batch = std::exchange(startQueue_, {});
  struct Item {
    int priority;
    uint64_t order;
    SlotId id;
  };
  std::vector<Item> items;
  for (const QueuedStart& q : batch) {
    if (q.frame >= time.frameCount) {
      startQueue_.push_back(q);
      continue;
    }
    if (Component* c = world_.ComponentAt(q.id)) items.push_back({c->FirstFramePriority(), c->order_, q.id});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
  });
  for (const Item& it : items) {
    Component* c = world_.ComponentAt(it.id);
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;  // re-queued on enable
    c->started_ = true;
    c->Start();
  }
}

// In creation order, over the list of active components that have per-frame work. A hook may
// switch others on or off: the walk goes on after the last one it visited, so one switched on
// later in the order runs in this frame and one earlier waits for the next.
void Engine::RunUpdates() {
  uint64_t last = 0;
  size_t i = 0;
  uint64_t seen = updateListVersion_;
  for (;;) {
    if (seen != updateListVersion_) {
      seen = updateListVersion_;
      i = size_t(std::upper_bound(updateList_.begin(), updateList_.end(), last,
                                  [](uint64_t o, const Listed& l) { return o < l.order; }) -
                 updateList_.begin());
    }
    if (i >= updateList_.size()) break;
    const Listed item = updateList_[i++];
    last = item.order;
    Component* c = world_.ComponentAt(item.id);
    if (!c || !c->started_ || !c->enabled_ || c->destroyed_) continue;
    GameObject* g = c->owner_.get();
    if (!g || g->destroyed_ || !g->activeInHierarchy()) continue;
    c->Update();
  }
}

void Engine::ListForUpdates(Component& c, bool on) {
  if (!(c.hooks_ & Component::kHookUpdate)) return;
  if (c.updatesPaused_) on = false;
  auto at = std::lower_bound(updateList_.begin(), updateList_.end(), c.order_,
                             [](const Listed& l, uint64_t o) { return l.order < o; });
  const bool listed = at != updateList_.end() && at->order == c.order_;
  if (on == listed) return;
  if (on) updateList_.insert(at, {c.order_, c.self_});
  else updateList_.erase(at);
  ++updateListVersion_;
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component* owner, Routine r) {
  Routine::Handle h = r.Release();
  if (!h) return 0;
  if (!owner || owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy() || owner->gameObject()->IsTemplate()) {
    h.destroy();
    Log::Error("A routine cannot start on an inactive or destroyed object");
    return 0;
  }
  RoutineId id = nextRoutine_++;
  h.promise().owner = owner->self_;
  tasks_.push_back({id, owner->self_, h});
  owner->routineCount_++;
  if (routineDepth_ >= kMaxRoutineNesting) {
    deferredStarts_.push_back(tasks_.size() - 1);
    return id;
  }
  Resume(tasks_.size() - 1);
  return id;
}

void Engine::Resume(size_t index) {
  tasks_[index].running = true;
  Routine::Handle h = tasks_[index].h;
  ++routineDepth_;
  h.resume();  // may start routines (tasks_ grows) or kill this one
  --routineDepth_;
  Task& t = tasks_[index];
  t.running = false;
  if (h.done() || t.dead) {
    t.h = {};
    Finish(t);
    h.destroy();  // last: the frame's locals may start routines, moving tasks_
  } else {
    const WaitState& w = h.promise().wait;
    t.kind = w.kind;
    t.deadline = w.deadline;
    t.frame = w.frame;
  }
  // Starts held back at the nesting limit run here, in start order, from one loop at this
  // depth; the starts they hold back in turn join the same loop.
  if (draining_ || deferredStarts_.empty()) return;
  draining_ = true;
  for (size_t k = 0; k < deferredStarts_.size(); ++k)
    if (!tasks_[deferredStarts_[k]].dead) Resume(deferredStarts_[k]);
  deferredStarts_.clear();
  draining_ = false;
}

void Engine::Finish(Task& t) {
  if (t.dead) return;
  t.dead = true;
  if (Component* c = world_.ComponentAt(t.owner)) c->routineCount_--;
}

void Engine::RunRoutines() {
  size_t n = tasks_.size();
  const uint64_t frame = time.frameCount;
  for (size_t i = 0; i < n; ++i) {
    Task& t = tasks_[i];
    if (t.dead || t.frame >= frame) continue;
    bool ready = false;
    switch (t.kind) {
      case WaitState::Kind::Seconds: ready = time.time + kTimeEpsilon >= t.deadline; break;
      case WaitState::Kind::RealSeconds: ready = time.realtime + kTimeEpsilon >= t.deadline; break;
      case WaitState::Kind::NextFrame: ready = true; break;
      case WaitState::Kind::Condition: ready = true; break;  // tested below, once the owner is known alive
      case WaitState::Kind::None: ready = true; break;
    }
    if (!ready) continue;
    Component* c = world_.ComponentAt(t.owner);
    if (!c) {
      t.dead = true;
      std::exchange(t.h, {}).destroy();
      continue;
    }
    if (c->IsDestroyed()) continue;  // dies at teardown
    if (t.kind == WaitState::Kind::Condition) {
      // The condition lives in the routine's frame: keep the frame while it runs, even if the
      // condition kills its own routine (by hiding the object, say).
      const auto& cond = t.h.promise().wait.condition;
      t.running = true;
      const bool met = !cond || cond();
      Task& after = tasks_[i];  // the condition may have started routines
      after.running = false;
      if (after.dead) {
        std::exchange(after.h, {}).destroy();
        continue;
      }
      if (!met) continue;
    }
    Resume(i);
  }
}

void Engine::KillRoutinesOf(SlotId owner) {
  Component* c = world_.ComponentAt(owner);
  if (c && c->routineCount_ == 0) return;
  // By index, and no reference kept across a destroy: a frame's locals may start routines.
  for (size_t i = 0, n = tasks_.size(); i < n; ++i) {
    Task& t = tasks_[i];
    if (t.dead || !(t.owner == owner)) continue;
    EndTask(i, c);
  }
}

void Engine::EndTask(size_t index, Component* owner) {
  Task& t = tasks_[index];
  t.dead = true;
  if (owner) owner->routineCount_--;
  if (!t.running) {  // a running frame is destroyed when it next suspends
    std::exchange(t.h, {}).destroy();  // t is not touched again: the frame's locals may start routines
  } else if (t.h) {
    t.h.promise().stopped = true;
  }
}

void Engine::StopRoutine(Component* owner, RoutineId id) {
  for (size_t i = 0, n = tasks_.size(); i < n; ++i) {
    Task& t = tasks_[i];
    if (t.dead || t.id != id || !(t.owner == owner->self_)) continue;
    EndTask(i, owner);
  }
}

void Engine::StopRoutines(Component* owner) { KillRoutinesOf(owner->self_); }

size_t Engine::RoutineCount() const {
  size_t n = 0;
  for (const auto& t : tasks_) n += !t.dead;
  return n;
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component* owner, std::string_view method, float delay, float interval) {
  if (!owner || owner->IsDestroyed()) return;
  if (owner->gameObject()->IsTemplate()) {
    Log::Error("Delayed call " + std::string(method) + " refused on a template");
    return;
  }
  invokes_.push_back({owner->self_, std::string(method), time.time + double(std::max(0.0f, delay)),
                      interval, time.frameCount});
}

void Engine::CancelInvoke(Component* owner, std::string_view method) {
  for (auto& inv : invokes_)
    if (inv.owner == owner->self_ && (method.empty() || inv.method == method)) inv.dead = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view method) const {
  for (const auto& inv : invokes_)
    if (!inv.dead && inv.owner == owner->slotId() && (method.empty() || inv.method == method)) return true;
  return false;
}

void Engine::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].dead) continue;
    Component* c = world_.ComponentAt(invokes_[i].owner);
    if (!c) {
      invokes_[i].dead = true;
      continue;
    }
    if (c->IsDestroyed() || invokes_[i].frame >= time.frameCount) continue;
    if (time.time + kTimeEpsilon < invokes_[i].deadline) continue;
    std::string method = invokes_[i].method;
    if (invokes_[i].interval < 0.0f) {
      invokes_[i].dead = true;
    } else {
      invokes_[i].deadline += std::max(1e-4, double(invokes_[i].interval));
      invokes_[i].frame = time.frameCount;
    }
    if (!c->CallMethod(method)) Log::Error("Delayed call: no method " + method + " on " + c->gameObject()->name);
  }
}

// ---------------------------------------------------------------- hooks

void Engine::AwakeAndEnable(Component& comp) {
  if (comp.destroyed_) return;  // waits for its teardown: no more hooks
  HookScope hook(hookDepth_);
  Ref<Component> r(&comp);
  if (!comp.awoken_) {
    comp.awoken_ = true;
    comp.Awake();
  }
  Component* c = r.get();
  if (!c || c->destroyed_ || c->wasEnabledActive_ || !c->isActiveAndEnabled()) return;
  c->wasEnabledActive_ = true;
  ListForUpdates(*c, true);
  c->OnEnable();
  c = r.get();
  if (c && !c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.push_back({c->self_, time.frameCount});
  }
}

void Engine::Disable(Component& c) {
  if (!c.wasEnabledActive_) return;
  c.wasEnabledActive_ = false;
  ListForUpdates(c, false);
  HookScope hook(hookDepth_);
  c.OnDisable();
}

void Engine::OnAttached(GameObject& obj, Component& c) {
  c.self_ = world_.ReserveComponent();
  c.hooks_ = c.OverriddenHooks();
  world_.SetComponent(c.self_, &c);
  c.owner_ = obj.self();
  c.order_ = nextOrder_++;
  if (obj.IsTemplate()) return;
  if (building_) {
    pendingAwake_.push_back(c.self_);
    return;
  }
  if (obj.activeInHierarchy() && !obj.destroyed_) AwakeAndEnable(c);
}

void Engine::ApplyActivation(const std::vector<std::pair<ObjRef, bool>>& changes) {
  for (const auto& [ref, now] : changes) {
    GameObject* g = ref.get();
    if (!g) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
      Component* c = r.get();
      if (!c) continue;
      if (now) {
        if (!g->destroyed_ && !building_) AwakeAndEnable(*c);
      } else {
        Disable(*c);
        KillRoutinesOf(r.id());
      }
    }
  }
}

void Engine::OnComponentEnabledChanged(Component& c) {
  GameObject* g = c.gameObject();
  if (!g || g->IsTemplate() || building_ || !g->activeInHierarchy()) return;
  if (c.enabled_) {
    if (!g->destroyed_) AwakeAndEnable(c);
  } else {
    Disable(c);
  }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, ObjRef parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  raw->sceneId_ = sceneId_;
  raw->order_ = nextOrder_++;
  raw->id_ = world_.AddObject(std::move(obj));
  if (GameObject* p = parent.get()) {
    raw->parent_ = parent;
    p->children_.push_back(raw->self());
    raw->RefreshActive();
    if (p->IsTemplate()) raw->sceneId_ = 0;  // a child of a template is part of the template
    if (p->destroyed_) {  // part of a dying tree: no hooks, and it goes with the tree
      raw->destroyed_ = true;
      pendingDestroy_.push_back(raw->self());
    }
  }
  return raw;
}

GameObject* Engine::CreateTemplate(std::string name) {
  GameObject* g = CreateObject(std::move(name));
  g->sceneId_ = 0;
  return g;
}

GameObject* Engine::FindTemplate(std::string_view name) const {
  for (SlotId id : world_.ObjectOrder())
    if (GameObject* g = world_.Object(id); g && g->IsTemplate() && !g->parent_.get() && g->name == name) return g;
  return nullptr;
}

GameObject* Engine::Copy(const GameObject* tmpl, GameObject* parent, const glm::vec3* pos, const glm::quat* rot) {
  std::vector<GameObject*> tree;
  const_cast<GameObject*>(tmpl)->CollectSubtree(tree);
  std::vector<GameObject*> copies;
  // A copy made under a template is part of that template: no scene, no hooks.
  const bool intoTemplate = parent && parent->IsTemplate();
  {
    CloneScope scope;
    for (GameObject* src : tree) {
      auto obj = std::make_unique<GameObject>(src->name);
      GameObject* raw = obj.get();
      raw->sceneId_ = intoTemplate ? 0 : sceneId_;
      raw->order_ = nextOrder_++;
      raw->id_ = world_.AddObject(std::move(obj));
      scope.MapObject(src->id_, raw->id_);
      copies.push_back(raw);
    }
    std::vector<std::vector<SlotId>> compIds(tree.size());
    for (size_t i = 0; i < tree.size(); ++i)
      for (auto& c : tree[i]->components_) {
        SlotId nid = world_.ReserveComponent();
        scope.MapComponent(c->self_, nid);
        compIds[i].push_back(nid);
      }
    for (size_t i = 0; i < tree.size(); ++i) {
      GameObject* src = tree[i];
      GameObject* dst = copies[i];
      dst->tag = src->tag;
      dst->SetLayer(src->layer);
      dst->activeSelf_ = src->activeSelf_;
      dst->SetLocalPosition(src->localPosition);
      dst->SetLocalRotation(src->localRotation);
      dst->SetLocalScale(src->localScale);
      if (i > 0) dst->parent_ = ObjRef(scope.Object(src->parent_.id()));
      for (const ObjRef& ch : src->children_)
        if (ch.get()) dst->children_.push_back(ObjRef(scope.Object(ch.id())));
      for (size_t k = 0; k < src->components_.size(); ++k) {
        std::unique_ptr<Component> clone = src->components_[k]->CloneComponent();  // remaps handles
        clone->self_ = compIds[i][k];
        clone->owner_ = dst->self();
        clone->order_ = nextOrder_++;
        clone->hooks_ = clone->OverriddenHooks();
        world_.SetComponent(clone->self_, clone.get());
        dst->components_.push_back(std::move(clone));
      }
    }
  }
  GameObject* root = copies.front();
  if (pos) root->SetLocalPosition(*pos);  // placed before its creation hooks, which may read it
  if (rot) root->SetLocalRotation(*rot);
  if (parent) {
    root->parent_ = parent->self();
    parent->children_.push_back(root->self());
    if (parent->destroyed_)  // part of a dying tree: no hooks, and it goes with the tree
      for (GameObject* g : copies) {
        g->destroyed_ = true;
        pendingDestroy_.push_back(g->self());
      }
  }
  root->RefreshActive();  // the whole copy, from its flags and its parent
  if (intoTemplate) return root;
  for (GameObject* g : copies) {
    if (building_) {
      for (auto& c : g->components_) pendingAwake_.push_back(c->self_);
      continue;
    }
    ObjRef ref(g);
    if (!ref || !g->activeInHierarchy() || g->destroyed_) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& r : comps)
      if (Component* c = r.get()) AwakeAndEnable(*c);
  }
  return root;
}

GameObject* Engine::Instantiate(const GameObject* tmpl) {
  if (!tmpl) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  return Copy(tmpl, nullptr);
}

GameObject* Engine::Instantiate(const GameObject* tmpl, const glm::vec3& pos, const glm::quat& rot) {
  if (!tmpl) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  // The copy is placed before its creation hooks run; the template itself is never moved.
  return Copy(tmpl, nullptr, &pos, &rot);
}

GameObject* Engine::Instantiate(const GameObject* tmpl, GameObject* parent) {
  if (!tmpl) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  return Copy(tmpl, parent);
}

void Engine::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  if (obj->IsTemplate()) {
    Log::Error("Destroy: templates live for the whole run (" + obj->name + ")");
    return;
  }
  std::vector<GameObject*> tree;
  obj->CollectSubtree(tree);
  // Every marked object is queued, not just the root: one moved out of the tree before the
  // teardown is torn down as a root of its own instead of staying marked forever.
  for (GameObject* g : tree) {
    g->destroyed_ = true;
    pendingDestroy_.push_back(g->self());
  }
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  c->destroyed_ = true;
  pendingDestroyComponents_.push_back(Ref<Component>(c));
}

void Engine::TeardownHooks(GameObject* root, std::vector<ObjRef>& dying) {
  std::vector<GameObject*> tree;
  root->CollectSubtree(tree);
  std::vector<ObjRef> refs;
  for (GameObject* g : tree)
    if (!g->tornDown_) {
      g->tornDown_ = true;
      g->destroyed_ = true;
      refs.push_back(g->self());
    }
  if (GameObject* p = root->parent_.get()) std::erase(p->children_, root->self());
  root->parent_.reset();
  root->RefreshActive();
  for (auto& r : refs)
    if (GameObject* g = r.get()) {
      std::vector<Ref<Component>> comps;
      for (auto& c : g->components_) comps.emplace_back(c.get());
      for (auto& cr : comps)
        if (Component* c = cr.get()) Disable(*c);
    }
  for (auto& r : refs)
    if (GameObject* g = r.get()) {
      std::vector<Ref<Component>> comps;
      for (auto& c : g->components_) comps.emplace_back(c.get());
      for (auto& cr : comps)
        if (Component* c = cr.get()) DestroyHook(*c);
    }
  dying.insert(dying.end(), refs.begin(), refs.end());
}

void Engine::DestroyHook(Component& c) {
  c.destroyed_ = true;
  if (c.destroyHookRan_ || !c.awoken_) return;
  c.destroyHookRan_ = true;
  HookScope hook(hookDepth_);
  c.OnDestroy();
}

// One pass over each list for the whole batch: routine frames, delayed calls and tweens of
// everything marked destroyed die here, without callbacks, before any memory goes.
void Engine::KillWorkOfDestroyed() {
  for (size_t i = 0, n = tasks_.size(); i < n; ++i) {
    Task& t = tasks_[i];
    if (t.dead) continue;
    Component* c = world_.ComponentAt(t.owner);
    if (c && !c->IsDestroyed()) continue;
    EndTask(i, c);
  }
  for (auto& inv : invokes_)
    if (!inv.dead) {
      Component* c = world_.ComponentAt(inv.owner);
      if (!c || c->IsDestroyed()) inv.dead = true;
    }
  tweens.KillDestroyedTargets();
}

void Engine::Teardown() {
  while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
    auto comps = std::exchange(pendingDestroyComponents_, {});
    auto roots = std::exchange(pendingDestroy_, {});
    for (auto& r : comps)
      if (Component* c = r.get()) {
        Disable(*c);
        if ((c = r.get())) DestroyHook(*c);
      }
    std::vector<ObjRef> dying;
    for (auto& r : roots)
      if (GameObject* g = r.get(); g && !g->tornDown_) TeardownHooks(g, dying);
    KillWorkOfDestroyed();
    auto modules = SortedModules();
    for (auto& r : dying)
      if (GameObject* g = r.get())
        for (Module* m : modules) m->OnTeardown(*g);
    for (auto& r : comps)
      if (Component* c = r.get()) {
        GameObject* g = c->gameObject();
        if (g->tornDown_) continue;  // goes with its object below
        world_.FreeComponent(c->self_);
        std::erase_if(g->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      }
    for (auto& r : dying)
      if (GameObject* g = r.get()) {
        for (auto& c : g->components_) world_.FreeComponent(c->self_);
        world_.FreeObject(r.id());
      }
  }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  if (!SceneRegistry().count(name)) SceneOrder().push_back(name);
  SceneRegistry()[name] = std::move(builder);
}
std::vector<std::string> Engine::SceneNames() { return SceneOrder(); }
bool Engine::HasScene(const std::string& name) { return SceneRegistry().count(name) > 0; }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("LoadScene: no scene named " + name);
    return;
  }
  pendingScene_ = name;  // several requests in one frame collapse into the last
}

void Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("LoadScene: no scene named " + name);
    return;
  }
  // Tearing the scene down under a running hook, routine or builder would free its caller.
  if (inFrame_ || routineDepth_ > 0 || hookDepth_ > 0 || building_) {
    pendingScene_ = name;
    return;
  }
  DoLoadScene(name);
}

void Engine::UnloadScene() {
  for (int guard = 0; guard < 16; ++guard) {
    std::vector<GameObject*> roots;
    for (SlotId id : world_.ObjectOrder())
      if (GameObject* g = world_.Object(id); g && !g->IsTemplate() && !g->parent_.get()) roots.push_back(g);
    if (roots.empty()) break;
    // Everything is marked first, so that no hook of the old scene sees a live neighbour.
    for (GameObject* g : roots) {
      std::vector<GameObject*> tree;
      g->CollectSubtree(tree);
      for (GameObject* t : tree) t->destroyed_ = true;
      pendingDestroy_.push_back(g->self());
    }
    Teardown();
  }
  startQueue_.clear();
  pendingAwake_.clear();
  tweens.DropDead();
  for (Module* m : SortedModules()) m->OnSceneUnloaded();
}

void Engine::DoLoadScene(const std::string& name) {
  pendingScene_.clear();  // this load answers every request made before it
  UnloadScene();
  SaveStore::Checkpoint();  // a calm moment: play never waits on one
  sceneId_ = nextSceneId_++;
  sceneName_ = name;
  building_ = true;
  SceneRegistry()[name]();
  building_ = false;
  const bool askedBefore = !pendingScene_.empty();
  auto batch = std::exchange(pendingAwake_, {});
  for (SlotId id : batch) {
    Component* c = world_.ComponentAt(id);
    if (!c || c->IsDestroyed()) continue;
    if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(*c);
  }
  // A load asked for by these creation hooks outside a frame (a start-up scene that moves on)
  // runs now that they have returned, as it would have at once.
  if (!askedBefore && !pendingScene_.empty() && !inFrame_ && routineDepth_ == 0 && hookDepth_ == 0)
    DoLoadScene(std::exchange(pendingScene_, {}));
}

void Engine::CompactLists() {
  std::erase_if(tasks_, [](const Task& t) { return t.dead && !t.running; });
  std::erase_if(invokes_, [](const Invocation& i) { return i.dead; });
  world_.CompactOrder();
}

// ---------------------------------------------------------------- queries

std::vector<GameObject*> Engine::SceneObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (SlotId id : world_.ObjectOrder())
    if (GameObject* g = world_.Object(id); g && !g->IsTemplate() && (includeInactive || g->activeInHierarchy()))
      out.push_back(g);
  return out;
}

GameObject* Engine::Find(std::string_view name, bool includeInactive) const {
  for (SlotId id : world_.ObjectOrder())
    if (GameObject* g = world_.Object(id); g && !g->IsTemplate() && !g->destroyed_ && g->name == name &&
                                           (includeInactive || g->activeInHierarchy()))
      return g;
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (SlotId id : world_.ObjectOrder())
    if (GameObject* g = world_.Object(id);
        g && !g->IsTemplate() && !g->destroyed_ && g->tag == tag && g->activeInHierarchy())
      return g;
  return nullptr;
}

}  // namespace eng
