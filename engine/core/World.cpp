/*
 * Resolves index-and-generation ids to object and component pointers, and remaps ids while objects
 * are being cloned. A slot takes a fresh generation each time it is filled, so an old id stops
 * matching once its slot is freed or reused. The world owns its objects, while component slots
 * hold plain pointers. Changed objects are collected by id until TakeChangedRoots reduces them to
 * the topmost ones and empties the list.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
uint32_t g_nextGen = 1;  // process-wide, never reused
uint32_t NewGen() {
  // Generation 0 marks a free slot, so it is never handed out.
  if (g_nextGen == 0) g_nextGen = 1;
  return g_nextGen++;
}
thread_local CloneScope* t_clone = nullptr;
}  // namespace

World::World() = default;
World::~World() = default;

SlotId World::AddObject(std::unique_ptr<GameObject> obj) {
  uint32_t index;
  if (!freeObjects_.empty()) {
    index = freeObjects_.back();
    freeObjects_.pop_back();
  } else {
    index = uint32_t(objects_.size());
    objects_.emplace_back();
  }
  objects_[index].ptr = std::move(obj);
  objects_[index].gen = NewGen();
  SlotId id{index, objects_[index].gen};
  objectOrder_.push_back(id);
  ++liveObjects_;
  return id;
}

GameObject* World::Object(SlotId id) const {
  if (id.index >= objects_.size()) return nullptr;
  const ObjSlot& s = objects_[id.index];
  return s.gen == id.gen ? s.ptr.get() : nullptr;
}

void World::FreeObject(SlotId id) {
  if (!Object(id)) return;
  ObjSlot& s = objects_[id.index];
  s.gen = 0;  // handles read null before the memory goes
  // The object is moved out and destroyed last, when the slot and counters are already settled.
  // Its destructor may reach back into this world, and a growing table would move the slot that s
  // refers to.
  auto dying = std::move(s.ptr);
  freeObjects_.push_back(id.index);
  --liveObjects_;
  ++freedSinceCompact_;
  dying.reset();
}

// Gives out an id before the component is known; ComponentAt answers null for it until
// SetComponent fills the slot.
SlotId World::ReserveComponent() {
  uint32_t index;
  if (!freeComponents_.empty()) {
    index = freeComponents_.back();
    freeComponents_.pop_back();
  } else {
    index = uint32_t(components_.size());
    components_.emplace_back();
  }
  components_[index].ptr = nullptr;
  components_[index].gen = NewGen();
  return {index, components_[index].gen};
}

void World::SetComponent(SlotId id, Component* c) {
  if (c && c->Overrides(Component::kHookTriggerStay)) ++structureVersion_;
  if (id.index < components_.size() && components_[id.index].gen == id.gen) components_[id.index].ptr = c;
}

Component* World::ComponentAt(SlotId id) const {
  if (id.index >= components_.size()) return nullptr;
  const CompSlot& s = components_[id.index];
  return s.gen == id.gen ? s.ptr : nullptr;
}

void World::FreeComponent(SlotId id) {
  if (id.index >= components_.size() || components_[id.index].gen != id.gen) return;
  // The pointer has to be read before the slot is cleared below, or the loss of a stay listener
  // would go uncounted.
  if (const Component* c = components_[id.index].ptr; c && c->Overrides(Component::kHookTriggerStay)) ++structureVersion_;
  components_[id.index] = {};
  freeComponents_.push_back(id.index);
}

std::vector<GameObject*> World::TakeChangedRoots() {
  std::vector<GameObject*> out;
  for (SlotId id : changed_) {
    GameObject* g = Object(id);
    if (!g) continue;
    bool under = false;
    // Walks up past unchanged parents too: with A over B over C and only A and C changed, C is
    // dropped because of A.
    for (GameObject* p = Object(g->parent_.id()); p && !under; p = Object(p->parent_.id())) under = p->changed_;
    if (!under) out.push_back(g);
  }
  // Flags are cleared in a second pass; clearing them above would make a child look topmost once
  // its parent had been handled.
  for (SlotId id : changed_)
    if (GameObject* g = Object(id)) g->changed_ = false;
  changed_.clear();
  return out;
}

void World::CompactOrder() {
  // Spreads the cost of the sweep: with 100 ids listed, 24 frees do nothing and the 25th lets it
  // run. From 64 frees on it runs whatever the length.
  if (freedSinceCompact_ < 64 && freedSinceCompact_ * 4 < objectOrder_.size()) return;
  std::erase_if(objectOrder_, [this](SlotId id) { return Object(id) == nullptr; });
  freedSinceCompact_ = 0;
}

// Scopes nest as a stack through previous_, so they must end in reverse order on the thread that
// made them.
CloneScope::CloneScope() : previous_(t_clone) { t_clone = this; }
CloneScope::~CloneScope() { t_clone = previous_; }
CloneScope* CloneScope::Current() { return t_clone; }

SlotId CloneScope::Object(SlotId id) const {
  auto it = objects_.find(Key(id));
  // An id with no mapping comes back unchanged, so a reference to something outside the cloned set
  // still points at the same object.
  return it == objects_.end() ? id : it->second;
}
SlotId CloneScope::Comp(SlotId id) const {
  auto it = components_.find(Key(id));
  return it == components_.end() ? id : it->second;
}

namespace detail {
GameObject* LookupObject(SlotId id) { return Engine::Get().world().Object(id); }
Component* LookupComponent(SlotId id) { return Engine::Get().world().ComponentAt(id); }
SlotId RemapObject(SlotId id) { return t_clone ? t_clone->Object(id) : id; }
SlotId RemapComponent(SlotId id) { return t_clone ? t_clone->Comp(id) : id; }
}  // namespace detail

ObjRef::ObjRef(const GameObject* o) : id_(o ? o->id() : SlotId{}) {}

}  // namespace eng
