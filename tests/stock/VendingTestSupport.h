#pragma once
// Shared by the vending tests: a machine bought as a furniture box, unpacked and placed on a
// floor cell as the player does, and the machines of the scene.
#include <vector>

#include "BuildModeSupport.h"
#include "stock/VendingMachineData.h"

namespace vending {

// Delivers the box, unpacks it, aims the ghost at the floor point, turns it `turns` times to the
// right and taps Place; null when any step fails.
inline VendingMachineData* Place(Harness& h, const glm::vec3& floor, int turns = 0) {
  BigBoxDataHolder* box = build::Deliver(h, "VendingMachine04");
  if (!box || !build::Unpack(h, *box)) return nullptr;
  h.Teleport({floor.x, 0.0f, floor.z + 3.0f});
  build::AimFloor(h, floor);
  for (int i = 0; i < turns; ++i) {
    if (!h.Press("TurnRight")) return nullptr;
    h.Wait(0.6f);
  }
  if (!h.Press("PlaceItemButton")) return nullptr;
  eng::GameObject* placed = Spawner().theObj.get();
  h.Frames(2);
  return placed ? placed->GetComponent<VendingMachineData>() : nullptr;
}

inline std::vector<VendingMachineData*> Machines() {
  std::vector<VendingMachineData*> out;
  for (VendingMachineData* m : eng::E().FindObjectsOfType<VendingMachineData>(false))
    if (!m->gameObject()->IsDestroyed()) out.push_back(m);
  return out;
}

}  // namespace vending
