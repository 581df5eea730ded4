/*
 * Chooses the slots one customer will buy from and reserves them in a single call. GivePlayerItem
 * draws a wanted number, walks a shuffled copy of the shop's list, marks the accepted slots and
 * then either counts the customer in and sends it shopping or removes it. CurrentShopItems is
 * shared between customers, so reserved slots are taken out of it.
 */
#include "customers/ShopItemGiver.h"

#include <algorithm>
#include <numeric>

#include "customers/NPC.h"
#include "shop_state/SaveGameData.h"
#include "shop_state/ShopVariable.h"
#include "stock/SlotData.h"

namespace {

// Clears the flag however the choice ends: a flag left set would hold every later customer at
// the window for the rest of the day.
struct ChooseGuard {
  bool& flag;
  ~ChooseGuard() { flag = false; }
};

}  // namespace

std::vector<eng::Ref<SlotData>> ShopItemGiver::Shuffled(const std::vector<eng::Ref<SlotData>>& items,
                                                        const std::vector<uint32_t>& keys) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorts indices, not slots: keys 30, 10, 20 give the order 1, 2, 0. There must be at least one
  // key per item.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<eng::Ref<SlotData>> out;
  out.reserve(items.size());
  for (size_t i : order) out.push_back(items[i]);
  return out;
}

void ShopItemGiver::GivePlayerItem() {
  ChooseGuard guard{chooseProgress};
  NPC* c = currentNPC.get();
  ShopVariable* shop = ShopVariable::ShopGlobal.get();
  if (!c || !shop) {
    eng::Log::Error("ShopItemGiver: no customer or no shop to choose in");
    return;
  }
  auto& list = shop->CurrentShopItems;
  // The loop below dereferences each entry unchecked, so dead ones must go first.
  std::erase_if(list, [](const eng::Ref<SlotData>& r) { return !r.get() || r->IsDestroyed(); });
  c->HowMuchWeNeed = eng::Random::Range(1, (SaveGameData::shopExpand ? kMaxWantedExpanded : kMaxWanted) + 1);
  // Wanting 5 with 3 slots listed lowers the number to 3 and marks the customer unsatisfied.
  if (c->HowMuchWeNeed > int(list.size())) {
    c->HowMuchWeNeed = int(list.size());
    c->unsatisfied = true;
  }
  std::mt19937 gen = eng::Random::NewGenerator();
  std::vector<uint32_t> keys(list.size());
  for (uint32_t& k : keys) k = uint32_t(gen() >> 1);  // non-negative as a signed int too
  for (const eng::Ref<SlotData>& r : Shuffled(list, keys)) {
    SlotData& slot = *r;
    if (c->HowMuchWeGot >= c->HowMuchWeNeed) continue;
    if (slot.ClassList.empty()) continue;
    const ItemClass& record = slot.ClassList.front();
    if (slot.CurrentPrice > record.TolerancePrice) {
      // A later too-pricy slot overwrites an earlier one, so the last one met is the one kept.
      c->pricySlot = r;
      c->pricyItemId = record.ItemID;
      continue;
    }
    if (slot.someoneDesire) continue;
    slot.someoneDesire = true;
    c->shopitemsToRemove.push_back(r);
    c->ourDesire.push_back(r);
    ++c->HowMuchWeGot;
  }
  if (c->ourDesire.empty()) {
    c->Kill();
    currentNPC = {};
    return;
  }
  for (const eng::Ref<SlotData>& r : c->shopitemsToRemove)
    if (auto it = std::find(list.begin(), list.end(), r); it != list.end()) list.erase(it);
  ++shop->CurrentPeopleInside;
  c->counted = true;
  c->GetItem();
}
