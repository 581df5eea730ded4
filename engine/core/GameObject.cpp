/*
 * Implements the object tree: active state, transforms, parenting, child lookup and message
 * dispatch. Local position, rotation and scale are what is stored; world values are computed by
 * walking up the parents on each call, and world setters convert back to local ones. Setters
 * report real changes to the world once per object until its changed flag is cleared. Activation
 * and reparenting both compare the subtree's active flags before and after, then hand the
 * differences to the engine, except in templates.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EulerAngles.h"

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

// Recomputes the cached flag from the parent's cached flag, so it must run from the topmost
// changed object downwards; a child handled before its parent would read a stale value.
void GameObject::RefreshActive() {
  const GameObject* p = parent_.get();
  const bool now = activeSelf_ && (!p || p->activeInHierarchy_);
  activeInHierarchy_ = now;
  for (const ObjRef& c : children_)
    if (GameObject* g = c.get()) g->RefreshActive();
}

// Puts each parent before its children, and the activation changes built from this list keep that
// order.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (const ObjRef& c : children_)
    if (GameObject* g = c.get()) g->CollectSubtree(out);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  std::vector<GameObject*> tree;
  CollectSubtree(tree);
  std::vector<bool> before;
  before.reserve(tree.size());
  for (GameObject* g : tree) before.push_back(g->activeInHierarchy());
  activeSelf_ = active;
  RefreshActive();
  // Templates keep their flags up to date but run no activation hooks.
  if (IsTemplate()) return;
  std::vector<std::pair<ObjRef, bool>> changes;
  for (size_t i = 0; i < tree.size(); ++i) {
    bool now = tree[i]->activeInHierarchy();
    // Under an inactive parent, activating an object sets activeSelf_ but leaves the hierarchy
    // flag false, so nothing is reported for it.
    if (now != before[i]) changes.emplace_back(tree[i]->self(), now);
  }
  if (!changes.empty()) Engine::Get().ApplyActivation(changes);
}

void GameObject::MarkChanged() {
  // The flag folds repeated writes into one note to the world.
  if (changed_ || id_.gen == 0 || IsTemplate()) return;
  changed_ = true;
  Engine::Get().world().NoteChanged(id_);
}

template <class T>
void GameObject::Change(T& field, const T& value) {
  // The comparison is exact, so writing the same value again costs no change note.
  if (field == value) return;
  field = value;
  MarkChanged();
}

void GameObject::SetLayer(int l) { Change(layer_, l); }
void GameObject::SetLocalPosition(const glm::vec3& p) { Change(localPosition_, p); }
void GameObject::SetLocalRotation(const glm::quat& q) { Change(localRotation_, q); }
void GameObject::SetLocalScale(const glm::vec3& s) { Change(localScale_, s); }

glm::mat4 GameObject::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 GameObject::WorldMatrix() const {
  GameObject* p = parent_.get();
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 GameObject::position() const {
  GameObject* p = parent_.get();
  return p ? glm::vec3(p->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void GameObject::SetPosition(const glm::vec3& pos) {
  GameObject* p = parent_.get();
  SetLocalPosition(p ? glm::vec3(glm::inverse(p->WorldMatrix()) * glm::vec4(pos, 1.0f)) : pos);
}

glm::quat GameObject::rotation() const {
  GameObject* p = parent_.get();
  return p ? p->rotation() * localRotation : localRotation;
}

void GameObject::SetRotation(const glm::quat& q) {
  GameObject* p = parent_.get();
  SetLocalRotation(glm::normalize(p ? glm::inverse(p->rotation()) * q : q));
}

glm::vec3 GameObject::eulerAngles() const { return EulerFromQuat(rotation()); }
void GameObject::SetEulerAngles(const glm::vec3& e) { SetRotation(QuatFromEuler(e)); }
glm::vec3 GameObject::localEulerAngles() const { return EulerFromQuat(localRotation); }
void GameObject::SetLocalEulerAngles(const glm::vec3& e) { SetLocalRotation(QuatFromEuler(e)); }

glm::vec3 GameObject::lossyScale() const {
  GameObject* p = parent_.get();
  // A per-axis product that ignores rotation between the levels, so it is approximate when a
  // rotated child sits under an unevenly scaled parent.
  return p ? p->lossyScale() * localScale : localScale;
}

glm::vec3 GameObject::forward() const { return glm::normalize(rotation() * glm::vec3(0, 0, 1)); }
glm::vec3 GameObject::right() const { return glm::normalize(rotation() * glm::vec3(1, 0, 0)); }
glm::vec3 GameObject::up() const { return glm::normalize(rotation() * glm::vec3(0, 1, 0)); }

void GameObject::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

void GameObject::LookAt(const glm::vec3& target) {
  glm::vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(d) < 1e-6f) return;
  d = glm::normalize(d);
  float yaw = glm::degrees(std::atan2(d.x, d.z));
  // Positive pitch tips forward downwards, hence the minus: a target straight above gives d.y = 1
  // and pitch -90, one along +X gives yaw 90 and pitch 0.
  float pitch = glm::degrees(-std::asin(std::clamp(d.y, -1.0f, 1.0f)));
  SetRotation(QuatFromEuler({pitch, yaw, 0.0f}));
}

glm::vec3 GameObject::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 GameObject::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

void GameObject::SetParent(ObjRef newParent, bool worldPositionStays) {
  GameObject* np = newParent.get();
  if (np == parent_.get()) return;
  for (GameObject* g = np; g; g = g->parent_.get())
    if (g == this) return;  // would make a cycle
  std::vector<GameObject*> tree;
  CollectSubtree(tree);
  std::vector<bool> before;
  for (GameObject* g : tree) before.push_back(g->activeInHierarchy());

  // The world pose has to be read while the old parent is still linked, because it is derived
  // through that parent.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  if (GameObject* old = parent_.get()) std::erase(old->children_, self());
  parent_ = newParent;
  if (np) np->children_.push_back(self());
  RefreshActive();
  MarkChanged();
  if (!IsTemplate()) Engine::Get().world().StructureChanged();
  // Otherwise the local values stay untouched and the object takes up a new world pose under the
  // new parent.
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 ps = np ? np->lossyScale() : glm::vec3(1.0f);
    glm::vec3 s;
    // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent axis cannot be
    // divided by, so the world value is used as the local one.
    for (int i = 0; i < 3; ++i) s[i] = ps[i] != 0.0f ? ws[i] / ps[i] : ws[i];
    SetLocalScale(s);
  }
  if (IsTemplate()) return;
  std::vector<std::pair<ObjRef, bool>> changes;
  for (size_t i = 0; i < tree.size(); ++i) {
    bool now = tree[i]->activeInHierarchy();
    if (now != before[i]) changes.emplace_back(tree[i]->self(), now);
  }
  // Runs last, so that hooks see the new parent, pose and flags already in place.
  if (!changes.empty()) Engine::Get().ApplyActivation(changes);
}

GameObject* GameObject::GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const ObjRef& c : children_)
    if (GameObject* g = c.get(); g && g->name == childName) return g;
  return nullptr;
}

// Searches depth first: a match deep under the first child wins over a direct child further along.
// The object itself is not tested.
GameObject* GameObject::FindInChildren(std::string_view childName) const {
  for (const ObjRef& c : children_) {
    GameObject* g = c.get();
    if (!g) continue;
    if (g->name == childName) return g;
    if (GameObject* r = g->FindInChildren(childName)) return r;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  // The walk starts at the object itself, so an object counts as its own child.
  for (const GameObject* g = this; g; g = g->parent_.get())
    if (g == ancestor) return true;
  return false;
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (GameObject* p = g->parent_.get()) g = p;
  return g;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // The component is already in the list here, so hooks run by the engine can find it on the
  // object. The raw pointer stays valid if the list grows, since only the owning pointers move.
  Engine::Get().OnAttached(*this, *raw);
  return raw;
}

bool GameObject::SendMessage(std::string_view method, const std::any& arg) {
  bool any = false;
  // A called method may attach or destroy components, so the walk uses a separate list of
  // references and looks each one up again just before its call.
  std::vector<Ref<Component>> targets;
  for (const auto& c : components_) targets.emplace_back(c.get());
  for (auto& r : targets)
    if (Component* c = r.get())
      if (const MethodTable* t = c->Methods())
        if (const MethodEntry* e = t->Find(method)) {
          e->call(c, arg);
          any = true;
        }
  return any;  // a message nobody has is silent
}

}  // namespace eng
