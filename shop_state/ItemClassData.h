#pragma once
// One catalogue entry. ItemNameENG is the item's id everywhere and its shown name.
#include <string>

#include "engine/core/Handle.h"

struct ItemClassData {
  std::string ItemNameENG;
  std::string ItemDescription;
  std::string ItemType;  // "Furnitures": ModellItem is a furniture-box template
  float DefaultItemPrice = 0.0f;
  float TolerancePrice = 0.0f;
  int Tier = 0;
  std::string ItemImage;  // sprite name
  eng::ObjRef ModellItem;  // template of the item's model
};
