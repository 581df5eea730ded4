#pragma once
// Hides the loading overlay 5 s after the shop scene's first frame, while the restored objects
// settle under it.
#include "engine/core/Engine.h"

class DisableLoad : public eng::Behaviour<DisableLoad> {
 public:
  static constexpr float kDelay = 5.0f;

  eng::ObjRef Load;  // the overlay

  void Start() override;
  void DisableLoading();
  const eng::MethodTable* Methods() const override;
};
