#pragma once
// The exit: removes every leaving customer (tagged "deathNPC") that walks into it.
#include "engine/core/Engine.h"

class npcKill : public eng::Behaviour<npcKill> {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};
