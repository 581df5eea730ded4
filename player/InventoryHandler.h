#pragma once
// The hand tools. One tool at a time; the held tool lives in statics that the look-ray, the
// shelves' collider switch and the bar erase read. Tool buttons of the HUD call
// FetchInventoryItem(name) and EmptyHand().
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/InventoryClass.h"

class InventoryHandler : public eng::Behaviour<InventoryHandler> {
 public:
  std::vector<InventoryClass> inventoryClasses;  // the available tools (scene content)

  static std::string currentInventoryItem;  // the name of the tool in hand; empty: none
  static std::optional<InventoryClass> inventoryClass;  // the entry of the tool in hand
  static bool holdingSomething;

  // Equips the named tool (exact name). An unknown name leaves the hand empty.
  void FetchInventoryItem(const std::string& name);
  void EmptyHand();

  // The hand of the previous day is forgotten as soon as the new scene's handler exists.
  void Awake() override;
  void Start() override;
  const eng::MethodTable* Methods() const override;

  static void ClearHand();

 private:
  void HideAll();
  static void RaiseHandChanged();
};
