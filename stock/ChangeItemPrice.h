#pragma once
// The pressable face of a price tag. A press finds the tag's item from the first of its slots
// that holds a record; with none it asks the player to fill the shelf first. The price dialog
// opens from here once it exists in the scene.
#include <string>

#include "engine/core/Engine.h"

class PriceSet;
class SlotData;

class ChangeItemPrice : public eng::Behaviour<ChangeItemPrice> {
 public:
  static constexpr const char* kFillFirst = "FILL THE SHELF FIRST TO SET ITS PRICE!";

  eng::Ref<PriceSet> priceSet;  // on the face's parent
  std::string ItemID;           // the item found by the last press
  eng::Ref<SlotData> slotData;  // the slot examined last by the last press

  void CallChange();

  void Start() override;
  const eng::MethodTable* Methods() const override;

 private:
  PriceSet* Tag();
};
