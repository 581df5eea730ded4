#pragma once
// Marks a spot that one customer or one item claims: a queue spot, a counter spot, a bagging spot.
#include "engine/core/Engine.h"

class Occupy : public eng::Behaviour<Occupy> {
 public:
  bool Occupied = false;
};
