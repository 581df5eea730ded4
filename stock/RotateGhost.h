#pragma once
// The build HUD's two turn buttons: the ghost turns by 90 degrees about the vertical over
// rotateDuration. Turns do not queue: a press while one runs, or with no live ghost, is ignored.
#include "engine/core/Engine.h"

class RotateGhost : public eng::Behaviour<RotateGhost> {
 public:
  float rotateDuration = 0.5f;

  void Rotate90();
  void RotateMinus90();
  // The turn's end.
  void Reset();

  const eng::MethodTable* Methods() const override;

 private:
  void Turn(float degrees);
};
