/*
 * Turns a press of the confirm button into a price change. Start hooks FinishSet to the click;
 * FinishSet finds the open tag, judges the typed text, and either reports a refusal or applies the
 * price and closes the dialog. A refusal leaves the dialog open for another try.
 */
#include "stock/AcceptPrice.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "stock/ChangeItemPrice.h"
#include "stock/PriceChangeLayout.h"
#include "stock/PriceEntry.h"
#include "stock/ShopFeedback.h"

void AcceptPrice::Start() {
  setPrice = gameObject()->GetComponent<eng::Button>();
  if (eng::Button* b = setPrice.get()) b->onClick.AddListener([this] { FinishSet(); }, this);
}

void AcceptPrice::Update() {
  if (eng::Button* b = setPrice.get(); b && m_InputField) b->interactable = true;
}

void AcceptPrice::FinishSet() {
  GlobalVariables* g = stock::Hub();
  PriceChangeLayout* layout = priceMain.get();
  if (!g || !layout) return;
  ChangeItemPrice* target = g->globalPriceChange.get();
  // The tag's shelf went while the dialog was open: nothing is left to price.
  if (!target || target->IsDestroyed()) {
    eng::Log::Info("Price dialog: its price tag is gone; nothing applied");
    layout->Close();
    return;
  }
  // Without a field the check gets an empty text.
  const eng::InputField* field = m_InputField.get();
  const price_entry::Result r = price_entry::Check(field ? field->text() : std::string(), layout->tolerancePrice);
  if (r.verdict == price_entry::Verdict::Invalid) {
    eng::Log::Error(kInvalid);
    return;
  }
  if (r.verdict == price_entry::Verdict::TooHigh) {
    stock::Toast(kTooHigh);
    return;
  }
  // ChangeThePrice takes no argument, so the accepted price goes into the hub before the call.
  g->PriceWeChangeTo = r.price;
  stock::Toast(kChanged);
  target->ChangeThePrice();
  layout->Close();
}

const eng::MethodTable* AcceptPrice::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(AcceptPrice, FinishSet)};
  return &table;
}
