#pragma once
// One shelf slot: at most one item, its record and its sell price. Its keys in "shelfSlot.es3"
// are the unit's id followed by the slot's name (the item) and that + "_currentPrice" (the price),
// so slot names are unique within a unit.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "shop_state/ItemClass.h"

class ShelfDataHolder;
class ShelfData;
class PriceSet;

class SlotData : public eng::Behaviour<SlotData> {
 public:
  static constexpr const char* kPriceSuffix = "_currentPrice";
  static constexpr float kStandingHeight = 1.3f;  // RotateDefault's local height

  std::vector<ItemClass> ClassList;  // the record at index 0; empty: none
  bool Occupied = false;             // an item model belongs to the slot (it may still be flying)
  bool someoneDesire = false;        // reserved by a customer
  bool needRotate = false;
  glm::quat CoolRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 CoolPosition{0.0f};
  eng::Ref<::ShelfDataHolder> ShelfDataHolder;  // the unit
  eng::Ref<ShelfData> myParentShelf;            // the bar
  float CurrentPrice = 0.0f;
  eng::Ref<PriceSet> myPriceSetParent01;
  eng::Ref<PriceSet> myPriceSetParent02;
  eng::ObjRef myValue;  // the item model on (or flying to) the slot

  void SaveCurrentPrice();
  void SaveMyShelfSlot();
  void DeleteSlotPrice();
  // A customer took the item (Occupied already cleared): the item key goes, the price stays.
  void DeleteSlotPriceNPC();
  void RotateDefault();
  void RotateCool();
  void LoadMyPrice();
  // Both tags show the price.
  void ShowPrice(float price);

  // The unit's id followed by the slot's name; empty (logged) when the slot finds no unit.
  std::string ItemKey();
  // The unit three levels up; a shallower hierarchy finds it through the bar.
  ::ShelfDataHolder* Unit();

  void Start() override;
};
