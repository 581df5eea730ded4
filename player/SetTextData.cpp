/*
 * Fills the panel for Raycasting::boxDataHolder at two rates: Set looks up name and image once and
 * is then held off by the two flags, while Update rewrites the unit count each frame.
 */
#include "player/SetTextData.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Raycasting.h"
#include "shop_state/DataCreator.h"
#include "shop_state/GlobalVariables.h"

void SetTextData::Set() {
  eng::Component* box = Raycasting::boxDataHolder.get();
  if (dataSet || searchProgress || !box) return;
  // Stays on after a failed search too, so an unknown id is not looked up again until the flags
  // are cleared.
  searchProgress = true;
  const AimKind& k = Raycasting::kinds[Raycasting::kStockBox];
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  const ItemClassData* item = nullptr;
  if (g && g->itemData && k.itemId) item = g->itemData->Find(k.itemId(*box));
  // An id that is not in the catalogue clears the panel rather than show the previous box.
  if (eng::Text* t = ItemName.get()) t->text = item ? item->ItemNameENG : std::string();
  if (eng::Image* i = icoSprite.get()) i->sprite = item ? item->ItemImage : std::string();
  if (item) dataSet = true;
}

void SetTextData::Update() {
  eng::Text* t = ItemUnits.get();
  eng::Component* box = Raycasting::boxDataHolder.get();
  const AimKind& k = Raycasting::kinds[Raycasting::kStockBox];
  if (!t) return;
  if (!box || !k.units) {
    t->text.clear();
    return;
  }
  const int n = k.units(*box);
  // Gives "1 unit", but "0 units" and "2 units".
  t->text = std::to_string(n) + (n == 1 ? " unit" : " units");
}

void SetTextData::Recheck() {
  dataSet = searchProgress = false;
  Set();
}

void SetTextData::OnEnable() { StartRoutine(Check()); }

void SetTextData::OnDisable() { dataSet = searchProgress = false; }

// If PickUpBlock has already filled the panel before showing it, this later Set returns at once.
eng::Routine SetTextData::Check() {
  co_await eng::WaitSeconds{0.0001f};
  Set();
}
