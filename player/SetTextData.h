#pragma once
// The content panel of the aimed stock box: its item's catalogue name and image, and the units
// the box holds (kept up to date each frame, as the box fills or is emptied).
#include "engine/core/Engine.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

class SetTextData : public eng::Behaviour<SetTextData> {
 public:
  eng::Ref<eng::Text> ItemName;
  eng::Ref<eng::Image> icoSprite;
  eng::Ref<eng::Text> ItemUnits;
  bool dataSet = false;         // the panel shows the bound box's item
  bool searchProgress = false;  // a catalogue search was made since the flags were last cleared

  // Fills the panel from the catalogue for Raycasting::boxDataHolder, once until the flags clear.
  void Set();
  void Recheck();

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Check();
};
