#pragma once
// The scanner: a checkout item (layer 15) passing through its volume beeps.
#include "engine/core/Engine.h"

namespace eng {
class Collider;
}  // namespace eng

class ScanEnter : public eng::Behaviour<ScanEnter> {
 public:
  static constexpr int kLayer = 15;
  static constexpr int kBeepClip = 14;

  void OnTriggerEnter(eng::Collider& other) override;
};
