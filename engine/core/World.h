#pragma once
// The slot tables behind handles. Generations come from one process-wide counter, so a handle
// kept from an earlier engine (a test, a scene) can never match a new object.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  SlotId AddObject(std::unique_ptr<GameObject> obj);
  GameObject* Object(SlotId id) const;
  void FreeObject(SlotId id);

  SlotId ReserveComponent();
  void SetComponent(SlotId id, Component* c);
  Component* ComponentAt(SlotId id) const;
  void FreeComponent(SlotId id);

  // Live objects in creation order (a snapshot; may hold ids freed since).
  const std::vector<SlotId>& ObjectOrder() const { return objectOrder_; }
  void CompactOrder();
  size_t ObjectCount() const { return liveObjects_; }

  // Objects whose transform, parent, layer or a physics setting changed since the last take
  // (each once; see GameObject::MarkChanged). The take answers the topmost ones, those with no
  // changed ancestor: their subtrees hold every object whose world pose may have changed.
  void NoteChanged(SlotId id) { changed_.push_back(id); }
  bool AnyChanged() const { return !changed_.empty(); }
  std::vector<GameObject*> TakeChangedRoots();
  // Counts stay listeners (components that override OnTriggerStay) and rigid bodies coming and
  // going and objects changing parent: who hears a collider's stays is as it was while this
  // reads the same.
  uint64_t structureVersion() const { return structureVersion_; }
  void StructureChanged() { ++structureVersion_; }

 private:
  struct ObjSlot {
    std::unique_ptr<GameObject> ptr;
    uint32_t gen = 0;
  };
  struct CompSlot {
    Component* ptr = nullptr;
    uint32_t gen = 0;
  };
  std::vector<ObjSlot> objects_;
  std::vector<uint32_t> freeObjects_;
  std::vector<CompSlot> components_;
  std::vector<uint32_t> freeComponents_;
  std::vector<SlotId> objectOrder_;
  std::vector<SlotId> changed_;
  uint64_t structureVersion_ = 1;
  size_t liveObjects_ = 0;
  size_t freedSinceCompact_ = 0;
};

// While alive, handles copied on this thread are remapped from template ids to copy ids.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;
  void MapObject(SlotId from, SlotId to) { objects_[Key(from)] = to; }
  void MapComponent(SlotId from, SlotId to) { components_[Key(from)] = to; }
  SlotId Object(SlotId id) const;
  SlotId Comp(SlotId id) const;
  static CloneScope* Current();

 private:
  static uint64_t Key(SlotId id) { return (uint64_t(id.index) << 32) | id.gen; }
  std::unordered_map<uint64_t, SlotId> objects_;
  std::unordered_map<uint64_t, SlotId> components_;
  CloneScope* previous_;
};

}  // namespace eng
