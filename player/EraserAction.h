#pragma once
// The eraser's puff and sound, fired by an event of its erase animation. The puff is the
// clip "Puff" of a clip player on the eraser's first child.
#include "engine/core/Engine.h"

namespace eng {
class ClipPlayer;
}  // namespace eng

class EraserAction : public eng::Behaviour<EraserAction> {
 public:
  static constexpr int kEraseSound = 11;
  static constexpr const char* kPuffClip = "Puff";

  eng::Ref<eng::ClipPlayer> _particleSystem;

  void Start() override;
  void ShootParticle();
  const eng::MethodTable* Methods() const override;
};
