#pragma once
// Template members of GameObject.
#include "engine/core/Component.h"

namespace eng {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy() && !IsTemplate()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (GameObject* g = ch.get())
      if (auto* t = g->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy() && !IsTemplate()) return out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& ch : children_)
    if (GameObject* g = ch.get()) {
      auto sub = g->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), sub.begin(), sub.end());
    }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_.get())
    if (auto* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace eng
