#pragma once
// The content panel of the aimed stock box: its item's catalogue name and image.
#include "engine/core/Engine.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

class SetTextData : public eng::Behaviour<SetTextData> {
 public:
  eng::Ref<eng::Text> ItemName;
  eng::Ref<eng::Image> icoSprite;
  bool dataSet = false;         // the panel shows the bound box's item
  bool searchProgress = false;  // a catalogue search was made since the flags were last cleared

  // Fills the panel from the catalogue for Raycasting::boxDataHolder, once until the flags clear.
  void Set();
  void Recheck();

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Check();
};
