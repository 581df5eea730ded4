#pragma once
// Generation-checked references. A handle reads as null once its target is torn down; it never
// dangles. While a template is being copied, handles that point into the template's tree are
// remapped into the copy as they are copied or assigned (see CloneScope), so a component's own
// copy constructor may use either.
#include <cstdint>
#include <type_traits>

namespace eng {

class GameObject;
class Component;

struct SlotId {
  uint32_t index = 0;
  uint32_t gen = 0;  // 0 is never a live generation
  bool operator==(const SlotId&) const = default;
};

namespace detail {
GameObject* LookupObject(SlotId id);
Component* LookupComponent(SlotId id);
SlotId RemapObject(SlotId id);     // identity unless a template copy is running
SlotId RemapComponent(SlotId id);
}  // namespace detail

class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  explicit ObjRef(SlotId id) : id_(id) {}
  ObjRef(const GameObject* o);
  ObjRef(const ObjRef& o) : id_(detail::RemapObject(o.id_)) {}
  ObjRef& operator=(const ObjRef& o) {
    id_ = detail::RemapObject(o.id_);
    return *this;
  }

  GameObject* get() const { return id_.gen ? detail::LookupObject(id_) : nullptr; }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Two handles that both read null are equal, so a torn-down target compares equal to null.
  bool operator==(const ObjRef& o) const { return id_ == o.id_ || (!get() && !o.get()); }
  SlotId id() const { return id_; }
  void reset() { id_ = {}; }

 private:
  SlotId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* c);
  Ref(const Ref& o) : id_(detail::RemapComponent(o.id_)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& o) : id_(detail::RemapComponent(o.id())) {}
  Ref& operator=(const Ref& o) {
    id_ = detail::RemapComponent(o.id_);
    return *this;
  }

  // The slot only ever holds the type the handle was made from (or a subclass), so the
  // generation check makes the static cast safe.
  T* get() const { return id_.gen ? static_cast<T*>(static_cast<Component*>(detail::LookupComponent(id_))) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_ || (!get() && !o.get()); }
  SlotId id() const { return id_; }
  void reset() { id_ = {}; }

 private:
  SlotId id_;
};

}  // namespace eng
