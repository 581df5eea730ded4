#pragma once
// The pressable face of a price tag (layer 13). A press finds the tag's item from the first of
// its slots whose record names a catalogue item (records left by a sale are walked past) and
// opens the price dialog for it; with none it asks the player to fill the shelf first. An
// accepted price is written to every slot of the tag.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

namespace eng {
class Animator;
class MeshRenderer;
}  // namespace eng

class PriceSet;
class SlotData;

class ChangeItemPrice : public eng::Behaviour<ChangeItemPrice> {
 public:
  static constexpr int kLayer = 13;
  static constexpr const char* kFillFirst = "FILL THE SHELF FIRST TO SET ITS PRICE!";

  eng::Ref<eng::MeshRenderer> myImage;  // the face; the look-ray's highlight tints it
  eng::Color myColor;                   // its colour on the first frame
  eng::Ref<eng::Animator> myAnimator;   // switched on by the look-ray while the tag is aimed at
  eng::Ref<PriceSet> priceSet;          // on the face's parent
  std::string ItemID;                   // the item found by the last press
  eng::Ref<SlotData> slotData;          // the slot whose price the dialog shows

  void CallChange();
  // Writes GlobalVariables::PriceWeChangeTo to every slot of the tag, saved and shown.
  void ChangeThePrice();

  void Start() override;
  void Update() override;
  const eng::MethodTable* Methods() const override;

 private:
  PriceSet* Tag();
};
