#pragma once
// A scene object: name, tag, layer, active flag, transform, children and components.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"

namespace eng {

class Component;

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  // The layer and the local transform (relative to the parent) are read here and written through
  // their setters, which note the change for the physics world: it then reads only what changed.
  const int& layer = layer_;
  const glm::vec3& localPosition = localPosition_;
  const glm::quat& localRotation = localRotation_;
  const glm::vec3& localScale = localScale_;
  void SetLayer(int l);
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  // Notes that this object and everything under it may have moved or changed shape (a physics
  // setting of one of its components changed).
  void MarkChanged();

  ObjRef self() const { return ObjRef(id_); }
  SlotId id() const { return id_; }
  int sceneId() const { return sceneId_; }
  bool IsTemplate() const { return sceneId_ == 0; }
  bool IsDestroyed() const { return destroyed_; }
  bool CompareTag(std::string_view t) const { return tag == t; }
  uint64_t creationOrder() const { return order_; }

  // Activity. Hooks run synchronously, only on a real change of active-in-hierarchy.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // World-space transform.
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& e);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& e);
  glm::vec3 lossyScale() const;
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
  void LookAt(const glm::vec3& target);
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  // Hierarchy.
  ObjRef parent() const { return parent_; }
  void SetParent(ObjRef parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t i) const;
  const std::vector<ObjRef>& children() const { return children_; }
  GameObject* FindChild(std::string_view childName) const;  // direct children only
  GameObject* FindInChildren(std::string_view childName) const;  // whole subtree, depth first
  bool IsChildOf(const GameObject* ancestor) const;
  GameObject* root();

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component that has it, at once; when none has it nothing
  // happens (no error) and the answer is false.
  bool SendMessage(std::string_view method, const std::any& arg = {});

 private:
  friend class Engine;
  friend class Component;
  friend class World;
  friend class PhysicsWorld;
  Component* Attach(std::unique_ptr<Component> c);
  void CollectSubtree(std::vector<GameObject*>& out);
  template <class T>
  void Change(T& field, const T& value);  // writes and marks a real change
  // Recomputes the cached active-in-hierarchy of this object and everything under it, after a
  // change of an active flag or a parent.
  void RefreshActive();

  int layer_ = 0;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  bool changed_ = false;  // in the world's list of changed objects
  uint16_t physicsRows_ = 0;  // colliders and bodies the physics world keeps for it
  SlotId id_;
  int sceneId_ = 0;
  uint64_t order_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ of this object and every ancestor
  bool destroyed_ = false;
  bool tornDown_ = false;  // its teardown hooks have run
  ObjRef parent_;
  std::vector<ObjRef> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#include "engine/core/GameObject.inl"
