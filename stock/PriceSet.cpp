#include "stock/PriceSet.h"

#include "engine/core/Numbers.h"
#include "engine/render/WorldText.h"

void PriceSet::Start() { Text(); }

// A fill or a restore may write the price before the tag's first frame.
eng::WorldText* PriceSet::Text() {
  if (!priceText)
    if (eng::GameObject* tag = priceTag.get())
      if (eng::GameObject* label = tag->GetChild(0)) priceText = label->GetComponent<eng::WorldText>();
  return priceText.get();
}

void PriceSet::UpdatePrice(float price) {
  if (eng::WorldText* t = Text())
    t->text = eng::FormatNumber(price) + "$";
  else
    eng::Log::Error("PriceSet " + gameObject()->name + ": no price text under its tag");
}
