#pragma once
// The item catalogue, a content asset that lives for the whole run.
#include <string>
#include <vector>

#include "shop_state/ItemClassData.h"

class DataCreator {
 public:
  std::vector<ItemClassData> itemDataList;

  // The entry whose ItemNameENG equals id (exact, case-sensitive), walking the list in order.
  const ItemClassData* Find(const std::string& id) const;
};
