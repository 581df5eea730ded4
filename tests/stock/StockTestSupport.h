#pragma once
// Shared by the stock tests: delivering a box as the spawner does, and reading what it holds.
#include <string>
#include <vector>

#include "../shop_state/ShopTestSupport.h"
#include "content/harness/Harness.h"
#include "engine/core/Guid.h"
#include "engine/save/SaveStore.h"
#include "stock/BoxDataHolder.h"
#include "stock/SlotListener.h"
#include "BoxPileSupport.h"

inline eng::GameObject* StockTemplate() { return eng::E().FindTemplate("StockBox"); }

// What the spawner writes on the template before it creates a new box at a spawn point.
inline BoxDataHolder* DeliverBox(const std::string& item, int amount, const glm::vec3& at,
                                 std::string id = eng::NewGuid()) {
  eng::GameObject* tmpl = StockTemplate();
  auto* t = tmpl->GetComponent<BoxDataHolder>();
  t->instiatedItem = true;
  t->UniqueID = std::move(id);
  t->secretItemId = item;
  t->secretAmount = amount;
  return eng::E().Instantiate(tmpl, at, tmpl->localRotation)->GetComponent<BoxDataHolder>();
}

inline int OccupiedSlots(const BoxDataHolder& box) {
  int n = 0;
  for (const eng::ObjRef& r : box.Slots)
    if (auto* l = r->GetComponent<SlotListener>(); l && l->Occupied) ++n;
  return n;
}

inline std::vector<std::string> SlotKeys(const std::string& id) {
  std::vector<std::string> out;
  for (const std::string& k : eng::SaveStore::GetKeys("slotData.es3"))
    if (k.rfind(id, 0) == 0) out.push_back(k);
  return out;
}

inline BoxDataHolder* FindBox(const std::string& id) {
  for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false))
    if (b->UniqueID == id && !b->gameObject()->IsDestroyed()) return b;
  return nullptr;
}
