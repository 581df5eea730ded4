#pragma once
// Shared by the shelf tests: a unit placed in front of the player through the debug panel, a
// delivered box in the hands, and the bar aimed at and its HUD buttons pressed as a player does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OrderTestSupport.h"
#include "StockTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "player/FPK_CameraController.h"
#include "player/FPK_PlayerControllerDemo.h"
#include "shop_state/ShopVariable.h"
#include "stock/BoxDataHolder.h"
#include "stock/DebugSpawner.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"
#include "stock/SlotData.h"
#include "stock/SlotListener.h"

namespace shelf {

enum Kind { kSingle = 0, kShelving = 1, kFridge = 2, kFreezer = 3 };

// Places a unit 1.8 m in front of the player and lets it register.
inline ShelfDataHolder* Place(Harness& h, Kind kind) {
  eng::E().Find("DebugPanel", true)->GetComponent<DebugSpawner>()->PlaceShelfUnit(int(kind));
  auto* unit = Spawner().theObj ? Spawner().theObj->GetComponent<ShelfDataHolder>() : nullptr;
  h.Wait(0.25f);
  return unit;
}

inline ShelfData& Bar(ShelfDataHolder* unit, size_t i) { return *unit->shelfBars.at(i); }
inline SlotData& Slot(ShelfData& bar, size_t i) { return *bar.slots.at(i)->GetComponent<SlotData>(); }

// A delivered box of `amount`, filled and in the hands.
inline BoxDataHolder* Carry(Harness& h, const std::string& item, int amount) {
  auto* box = Spawner().SpawnCustomBox(item, amount)->GetComponent<BoxDataHolder>();
  h.Wait(0.15f);
  box->PickUp();
  h.Frames(1);
  return box;
}

inline bool AimBar(Harness& h, ShelfData& bar) {
  const auto* c = bar.gameObject()->GetComponent<eng::BoxCollider>();
  if (!h.AimAt(bar.gameObject()->TransformPoint({0.0f, c->size.y * 0.3f, 0.0f}))) return false;
  h.Frames(2);
  return true;
}

inline bool PressFill(Harness& h, ShelfData& bar) { return AimBar(h, bar) && h.Press("FillButton"); }

inline bool PressErase(Harness& h, ShelfData& bar, const std::string& button = "eraseShelfButton") {
  if (!h.Press("EraserButton")) return false;
  return AimBar(h, bar) && h.Press(button);
}

inline bool Frozen() {
  return !Hub().playerController->enabled() && !Hub().cameraController->enabled();
}

inline int Occupied(ShelfData& bar) {
  int n = 0;
  for (const eng::ObjRef& r : bar.slots) n += r->GetComponent<SlotData>()->Occupied;
  return n;
}

// Runs frames until the fill has ended and the last item has landed.
inline void SettleFill(Harness& h) {
  for (int i = 0; i < 60 * 20 && (Hub().moveProgress || Hub().itemLerp); ++i) h.Frames(1);
  h.Wait(0.5f);
}

// Sets the carried box down beside the player, where it stands in no later aim at the unit.
inline void DropBeside(Harness& h) {
  h.AimAt(eng::E().Find("Player")->position() + glm::vec3(-1.5f, 0.0f, 0.5f));
  h.Frames(1);
  Hub().GlobalBoxData->DropObjectStart();
  h.Wait(1.5f);
}

// A bar holding `amount` of the item, filled by a carried box that is then dropped again.
inline void Stocked(Harness& h, ShelfData& bar, const std::string& item, int amount) {
  Carry(h, item, amount);
  ASSERT_TRUE(PressFill(h, bar)) << h.error;
  SettleFill(h);
  DropBeside(h);
}

inline std::vector<std::string> ShelfKeys(const std::string& unitId) {
  std::vector<std::string> out;
  for (const std::string& k : eng::SaveStore::GetKeys("shelfSlot.es3"))
    if (k.rfind(unitId, 0) == 0) out.push_back(k);
  return out;
}

inline std::vector<SlotData*> Choosable() {
  std::vector<SlotData*> out;
  for (const auto& r : ShopVariable::ShopGlobal->CurrentShopItems) out.push_back(r.get());
  return out;
}

inline std::vector<BoxDataHolder*> BoxesOf(const std::string& item) {
  std::vector<BoxDataHolder*> out;
  for (BoxDataHolder* b : eng::E().FindObjectsOfType<BoxDataHolder>(false))
    if (b->secretItemId == item && !b->gameObject()->IsDestroyed()) out.push_back(b);
  return out;
}

}  // namespace shelf
