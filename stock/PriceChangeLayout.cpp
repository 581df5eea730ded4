/*
 * Shows the price dialog and closes it when its tag can no longer be priced. UpdateData fills the
 * texts and picture, Open and Close switch the root object, and Update checks the hub's state
 * every frame while the dialog is active.
 */
#include "stock/PriceChangeLayout.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "stock/ChangeItemPrice.h"
#include "stock/ShopFeedback.h"

void PriceChangeLayout::UpdateData(float marketPrice, float currentPrice, const std::string& image) {
  if (eng::Text* t = MarketPrice.get()) t->text = kMarketText + eng::FormatNumber(marketPrice);
  if (eng::Text* t = CurrentPrice.get()) t->text = kCurrentText + eng::FormatNumber(currentPrice);
  if (eng::Image* i = ItemImage.get()) i->sprite = image;
}

// The hub must name the tag by the time Update next runs, or the dialog closes again at once.
void PriceChangeLayout::Open() {
  if (eng::InputField* f = priceInput.get()) f->SetText("");
  gameObject()->SetActive(true);
}

// The hub lets go of the tag here, so no later accept can find it. The dialog hides even without a
// hub.
void PriceChangeLayout::Close() {
  if (GlobalVariables* g = stock::Hub()) {
    g->globalPriceChange.reset();
    g->CurrentPriceSetting = false;
  }
  gameObject()->SetActive(false);
}

bool PriceChangeLayout::IsOpen() const { return gameObject()->activeInHierarchy(); }

void PriceChangeLayout::Update() {
  GlobalVariables* g = stock::Hub();
  const ChangeItemPrice* target = g ? g->globalPriceChange.get() : nullptr;
  // A fixture's destroy deletes its keys first: an accept then would bring them back. Build mode
  // puts its own buttons where the dialog stands.
  if (!target || target->IsDestroyed() || g->shelfDestroy || g->buildingPlaceMode) {
    eng::Log::Info("Price dialog: its price tag is gone; closed");
    Close();
  }
}

const eng::MethodTable* PriceChangeLayout::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(PriceChangeLayout, Close)};
  return &table;
}
