#pragma once
// Loads the shop scene 1 s after its first frame, or 3 s when `blank` is set (the scene between
// two days).
#include "engine/core/Engine.h"

class LoadScene : public eng::Behaviour<LoadScene> {
 public:
  bool blank = false;

  void Start() override;
  void Load();
  const eng::MethodTable* Methods() const override;
};
