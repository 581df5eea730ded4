#pragma once
// One catalogue card of the ordering computer: what the entry is, what it costs, the amount the
// player picks (0 to 12) and the control that adds it to the basket as one line. A card stays
// locked until the store level reaches its tier; a locked card offers no amount or add control.
#include <array>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Text;
class Image;
class InputField;
}  // namespace eng

class ItemSpecification : public eng::Behaviour<ItemSpecification> {
 public:
  static constexpr float kMaxAmount = 12.0f;
  static constexpr int kMaxBasketLines = 5;

  std::string ItemID;
  std::string itemType;  // "Furnitures" marks a furniture card
  eng::Ref<eng::Text> ItemName, ItemDescription, ItemType, ItemPrice;
  eng::Ref<eng::Image> ItemImage;
  eng::Ref<eng::Image> myImage;  // the card's background, one of slotImages
  eng::ObjRef BasketOrder;       // a stock card's add control, shown while the amount is 1 or more
  eng::ObjRef BasketLinePrefab;  // the basket-line template
  eng::ObjRef Adding;            // a stock card's amount controls
  eng::ObjRef SimpleAdding;      // a furniture card's add control
  eng::Ref<eng::InputField> amountField;
  float amount = 0.0f;
  float price = 0.0f;  // one unit
  int Tier = 1;
  eng::ObjRef LevelLock;
  eng::Ref<eng::Text> LevelLockTier;
  std::array<std::string, 2> slotImages;  // [0] unlocked stock card, [1] furniture and locked cards

  bool IsFurniture() const { return itemType == "Furnitures"; }
  bool Unlocked() const;

  void Increase();
  void Decrease();
  void CreateList();

  // The lock is applied each time the card is shown, so a level gained during the day shows the
  // next time the screen or its tab is opened.
  void OnEnable() override;
  void Update() override;
  const eng::MethodTable* Methods() const override;

 private:
  void ApplyLock();
};
