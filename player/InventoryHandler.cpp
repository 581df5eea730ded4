#include "player/InventoryHandler.h"

#include "shop_state/GlobalVariables.h"

std::string InventoryHandler::currentInventoryItem;
std::optional<InventoryClass> InventoryHandler::inventoryClass;
bool InventoryHandler::holdingSomething = false;

void InventoryHandler::ClearHand() {
  currentInventoryItem.clear();
  inventoryClass.reset();
  holdingSomething = false;
}

void InventoryHandler::Awake() { ClearHand(); }

void InventoryHandler::Start() {
  ClearHand();
  HideAll();
}

void InventoryHandler::HideAll() {
  for (const InventoryClass& c : inventoryClasses)
    if (eng::GameObject* item = c.InventoryItem.get()) item->SetActive(false);
}

// The shelf-bar colliders follow the hand. While a box is carried the bars must stay on for the
// fill prompt, whatever the tool, so the carried state wins.
void InventoryHandler::RaiseHandChanged() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (g && g->holdingBox)
    GlobalVariables::ActivateColliders();
  else
    GlobalVariables::DeactivateColliders();
}

void InventoryHandler::FetchInventoryItem(const std::string& name) {
  const bool wasHolding = holdingSomething;
  HideAll();
  ClearHand();
  for (const InventoryClass& c : inventoryClasses) {
    if (c.InventoryName != name) continue;
    if (eng::GameObject* item = c.InventoryItem.get()) item->SetActive(true);
    currentInventoryItem = c.InventoryName;
    inventoryClass = c;
    holdingSomething = true;
    RaiseHandChanged();
    return;
  }
  // The held tool was put away: the colliders must follow even though nothing was taken.
  if (wasHolding) RaiseHandChanged();
}

void InventoryHandler::EmptyHand() {
  HideAll();
  ClearHand();
  RaiseHandChanged();
}

const eng::MethodTable* InventoryHandler::Methods() const {
  static const eng::MethodTable table{ENG_METHOD_ARG(InventoryHandler, FetchInventoryItem, std::string),
                                      ENG_METHOD(InventoryHandler, EmptyHand)};
  return &table;
}
