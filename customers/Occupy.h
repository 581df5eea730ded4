#pragma once
// The claim marker on a spot that holds one thing at a time (a side cashier's bagging spots).
#include "engine/core/Engine.h"

class Occupy : public eng::Behaviour<Occupy> {
 public:
  bool Occupied = false;
};
