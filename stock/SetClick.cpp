/*
 * Binds the HUD's shared fill or erase buttons to the shelf bar that is this object's parent when
 * it is enabled, and clears them when it is disabled, so a click reaches the bar being shown.
 */
#include "stock/SetClick.h"

#include "engine/ui/Button.h"
#include "shop_state/GlobalVariables.h"
#include "stock/ShelfData.h"
#include "stock/ShelfDataHolder.h"

namespace {
void Clear(const eng::Ref<eng::Button>& b) {
  if (eng::Button* button = b.get()) button->onClick.RemoveAllListeners();
}
}  // namespace

void SetClick::OnEnable() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (!g || (CLickWay != kFill && CLickWay != kErase)) return;
  eng::GameObject* parent = gameObject()->parent().get();
  shelfData = parent ? parent->GetComponent<ShelfData>() : nullptr;
  // The listeners keep this reference and resolve it at each click, so a bar gone by then is
  // skipped.
  const eng::Ref<ShelfData> bar = shelfData;
  if (!bar) return;
  if (CLickWay == kFill) {
    if (eng::Button* b = g->FillButton.get())
      b->onClick.AddListener([bar] { if (ShelfData* s = bar.get()) s->StartFillShelfCoroutine(); }, this);
    return;
  }
  if (eng::Button* b = g->eraseShelfButton.get())
    b->onClick.AddListener([bar] { if (ShelfData* s = bar.get()) s->RemoveShelfContent(); }, this);
  if (eng::Button* b = g->eraseAllShelfButton.get())
    b->onClick.AddListener([bar] {
      if (ShelfData* s = bar.get())
        if (ShelfDataHolder* unit = s->holder.get()) unit->DestroyShelfy();
    }, this);
}

void SetClick::OnDisable() {
  GlobalVariables* g = GlobalVariables::GlobalVariablesG.get();
  if (!g) return;
  // CLickWay is read again here, so changing it while enabled would leave the earlier buttons'
  // listeners in place.
  if (CLickWay == kFill) Clear(g->FillButton);
  if (CLickWay == kErase) {
    Clear(g->eraseShelfButton);
    Clear(g->eraseAllShelfButton);
  }
}
