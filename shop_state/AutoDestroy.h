#pragma once
// Removes its own object 3 s after its first frame.
#include "engine/core/Engine.h"

class AutoDestroy : public eng::Behaviour<AutoDestroy> {
 public:
  void Start() override;
  void Destroy();
  const eng::MethodTable* Methods() const override;
};
