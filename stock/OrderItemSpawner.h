#pragma once
// One catalogue tab's card list: 0.2 s after its first frame it creates one card per catalogue
// entry of its type, in tier order (equal tiers keep the catalogue's order).
#include <string>

#include "engine/core/Engine.h"

class OrderItemSpawner : public eng::Behaviour<OrderItemSpawner> {
 public:
  static constexpr float kSpawnDelay = 0.2f;

  std::string WhatToSpawn;  // compared exactly with ItemClassData::ItemType
  eng::ObjRef ItemPrefab;   // the card template, carrying an ItemSpecification

  void SpawnItems();

  void Start() override;
  const eng::MethodTable* Methods() const override;
};
