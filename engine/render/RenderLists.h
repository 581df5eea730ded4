#pragma once
// The components the window draws, kept as they are switched on and off, so that a frame reads
// them without searching every component of the scene. A component is listed while it is
// enabled on an active object (between its enable and disable hooks), in no set order; whether
// it is drawn (its own `visible` switch) is still the reader's check.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Camera;
class Enclosure;
class Light;
class MeshRenderer;
class WorldText;

template <class T>
class ActiveList {
 public:
  void Add(T* c) {
    if (index_.emplace(c, items_.size()).second) items_.push_back(c);
  }
  void Remove(T* c) {
    auto it = index_.find(c);
    if (it == index_.end()) return;
    const size_t at = it->second;
    index_.erase(it);
    if (at + 1 != items_.size()) {
      items_[at] = items_.back();
      index_[items_[at]] = at;
    }
    items_.pop_back();
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::unordered_map<const T*, size_t> index_;
};

class RenderLists : public Module {
 public:
  ActiveList<MeshRenderer> meshes;
  ActiveList<WorldText> texts;
  ActiveList<Camera> cameras;
  ActiveList<Light> lights;
  ActiveList<Enclosure> enclosures;

  static RenderLists& Get() { return Engine::Get().Get<RenderLists>(); }
};

}  // namespace eng
