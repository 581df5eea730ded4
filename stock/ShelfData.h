#pragma once
// A shelf bar: a row of slots that holds one item id at a time. The fill moves a carried box's
// items one by one onto the free slots (each flies there), the erase empties the bar at once and
// sends its goods back as stock boxes.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "shop_state/ItemClassData.h"
#include "stock/tempDataholder.h"

class ShelfDataHolder;
class ChangeItemPrice;
class SlotData;
class BoxDataHolder;

class ShelfData : public eng::Behaviour<ShelfData> {
 public:
  static constexpr const char* kSameItem = "THIS SHELF HOLDS ANOTHER ITEM!";
  static constexpr const char* kEmptyBox = "THIS BOX IS EMPTY!";
  static constexpr int kTapClip = 6;

  std::vector<eng::ObjRef> slots;  // in fill order
  eng::ObjRef promptChildren;      // the fill prompt
  eng::ObjRef promptErase;         // the erase prompt
  eng::Ref<ShelfDataHolder> holder;
  bool foundSomething = false;
  int itemAdded = 0;
  bool match = false;
  float priceFloat = 0.0f;
  ItemClassData dataUse;
  int countSpawn = 0;
  std::vector<tempDataholder> tempDataholders;
  std::string currentItemHeld;  // empty: the bar takes any item
  std::string currentType;
  float priceWeRoll = 0.0f;
  bool foundEarly = false;
  bool allOccupied = false;  // some slot was occupied when the fill began
  eng::Ref<ChangeItemPrice> itemPriceChange;
  std::vector<eng::Ref<SlotData>> tempFilledItems;

  void StartFillShelfCoroutine();
  void RemoveShelfContent();

  bool AnyOccupied() const;

  void Start() override;
  // A bar torn down in the middle of its fill must not leave the player frozen.
  void OnDestroy() override;
  const eng::MethodTable* Methods() const override;

 private:
  eng::Routine FillShelf(eng::Ref<BoxDataHolder> box);
  // Finds the catalogue entry of the item among the unit's accepted types (the last one wins).
  void MatchItem(const std::string& id);
  void Stock(SlotData& slot, eng::GameObject& boxSlot, const std::string& id);
  bool InheritedPrice(float& price) const;
  void ReturnGoods();
  bool filling_ = false;
};
