#pragma once
// One slot of a stock box. Its first child is the lift point the stocking flight rises to; the
// item model placed by the box's fill becomes its second child.
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/ItemClass.h"

class BoxDataHolder;

class SlotListener : public eng::Behaviour<SlotListener> {
 public:
  bool Occupied = false;
  std::vector<ItemClass> ClassList;  // the slot's record; it stays when the item leaves the box
  eng::Ref<BoxDataHolder> boxDataHolder;

  // The slot's item has left the box: its saved key goes.
  void SaveMyValue();

  void Start() override;
};
