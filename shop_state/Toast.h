#pragma once
// One toast's life: born on creation, it rises and fades at the end and is removed by its
// container (ToastStack) once its life is over.
#include "engine/core/Engine.h"

class Toast : public eng::Behaviour<Toast> {
 public:
  double born = 0.0;

  void Awake() override;
};
