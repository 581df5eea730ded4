#pragma once
// The slot chooser: one customer at a time draws how many items it wants, goes through the
// choosable slots in a random order, skips those priced above their item's tolerance and those
// already reserved, and reserves the rest up to the number wanted. With slots reserved the
// customer goes shopping; with none it leaves.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

class NPC;
class SlotData;

class ShopItemGiver : public eng::Behaviour<ShopItemGiver> {
 public:
  static constexpr int kMaxWanted = 6;
  static constexpr int kMaxWantedExpanded = 11;

  bool chooseProgress = false;  // a customer is choosing; cleared at the end of every choice
  eng::Ref<NPC> currentNPC;

  // The customer in currentNPC chooses; runs to its end within the call.
  void GivePlayerItem();

  // The list ordered by one key per entry, equal keys keeping their order.
  static std::vector<eng::Ref<SlotData>> Shuffled(const std::vector<eng::Ref<SlotData>>& items,
                                                  const std::vector<uint32_t>& keys);
};
