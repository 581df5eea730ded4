/*
 * Looks up catalogue entries by id; the first match wins.
 */
#include "shop_state/DataCreator.h"

const ItemClassData* DataCreator::Find(const std::string& id) const {
  for (const ItemClassData& d : itemDataList)
    if (d.ItemNameENG == id) return &d;
  return nullptr;
}
