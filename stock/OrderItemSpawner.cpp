/*
 * Builds the cards of one catalogue tab, once, after a short delay. The entries are sorted by
 * tier, and each one of this tab's type is written onto the shared card template, which is then
 * cloned under this object.
 */
#include "stock/OrderItemSpawner.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop_state/DataCreator.h"
#include "shop_state/Money.h"
#include "stock/ItemSpecification.h"
#include "stock/ShopFeedback.h"

// Invoke finds the method by its text name, so the string must match the entry in Methods.
void OrderItemSpawner::Start() { Invoke("SpawnItems", kSpawnDelay); }

void OrderItemSpawner::SpawnItems() {
  eng::GameObject* tmpl = ItemPrefab.get();
  ItemSpecification* card = tmpl ? tmpl->GetComponent<ItemSpecification>() : nullptr;
  GlobalVariables* g = stock::Hub();
  if (!card || !g || !g->itemData) {
    eng::Log::Error("OrderItemSpawner " + WhatToSpawn + ": no card template or no catalogue; no cards");
    return;
  }
  // Pointers are sorted instead of the entries, so the catalogue shared through the hub keeps its
  // own order. They stay valid because the list is not changed here.
  std::vector<const ItemClassData*> entries;
  for (const ItemClassData& d : g->itemData->itemDataList) entries.push_back(&d);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ItemClassData* a, const ItemClassData* b) { return a->Tier < b->Tier; });
  for (const ItemClassData* d : entries) {
    if (d->ItemType != WhatToSpawn) continue;
    // The values go onto the template itself, so they must all be set before Instantiate copies
    // it. The template keeps the last entry's values after the loop.
    if (eng::Text* t = card->ItemName.get()) t->text = d->ItemNameENG;
    if (eng::Text* t = card->ItemDescription.get()) t->text = d->ItemDescription;
    // Shown as it is charged: to the cent.
    if (eng::Text* t = card->ItemPrice.get())
      if (const auto c = money::FromDollars(d->DefaultItemPrice)) t->text = "$" + money::FormatShort(*c);
    if (eng::Text* t = card->ItemType.get()) t->text = d->ItemType;
    if (eng::Image* i = card->ItemImage.get()) i->sprite = d->ItemImage;
    card->ItemID = d->ItemNameENG;
    card->price = d->DefaultItemPrice;
    card->Tier = d->Tier;
    card->itemType = d->ItemType;
    eng::E().Instantiate(tmpl, gameObject());
  }
}

const eng::MethodTable* OrderItemSpawner::Methods() const {
  static const eng::MethodTable table{ENG_METHOD(OrderItemSpawner, SpawnItems)};
  return &table;
}
