#pragma once
// What the look-ray knows of one kind of aimable object: how to find the kind's component on the
// hit object and the operations that its context buttons run. The look-ray holds one per layer
// (Raycasting::kinds); the owner of each kind fills its entry (content/AimKinds.cpp), so the
// dispatcher needs no header of stock/ or customers/. An empty entry binds nothing, which the
// look-ray treats as an object without the component: its buttons are hidden and unbound.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

struct AimKind {
  std::function<eng::Component*(eng::GameObject&)> find;
  // The kind's button: Interact, CallChange, MoveShelf, Unpack or PickUp.
  std::function<void(eng::Component&)> use;
  // DestroyShelf of a side cashier or a vending machine.
  std::function<void(eng::Component&)> destroy;
  // Stock box: DropObjectStart, dropinProgress and secretItemId.
  std::function<void(eng::Component&)> drop;
  std::function<bool(const eng::Component&)> dropping;
  std::function<std::string(const eng::Component&)> itemId;
  std::function<int(const eng::Component&)> units;  // the units the box holds now
  // Shelf bar: its fill prompt (promptChildren) and its erase prompt (promptErase).
  std::function<eng::GameObject*(const eng::Component&)> fillPrompt;
  std::function<eng::GameObject*(const eng::Component&)> erasePrompt;

  eng::Component* Find(eng::GameObject& obj) const { return find ? find(obj) : nullptr; }

  // An entry that finds T on the hit object.
  template <class T>
  static AimKind Of() {
    AimKind k;
    k.find = [](eng::GameObject& o) -> eng::Component* { return o.GetComponent<T>(); };
    return k;
  }
};
