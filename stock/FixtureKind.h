#pragma once
// How the spawner reaches one placed-fixture class (side cashier, vending machine, shelf unit)
// without depending on it: the mark its template names carry, whether an object carries the
// class's component, the new-object write and the pose saver.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

struct FixtureKind {
  std::string nameMark;  // "SideCashier", "VendingMachine"; empty for the shelf unit (any other name)
  std::function<bool(const eng::GameObject&)> present;
  std::function<void(eng::GameObject&, const std::string& id)> markNew;  // flag set, UniqueID written
  std::function<void(eng::GameObject&)> saveObjectData;                  // id + "pos", id + "rot"
};
