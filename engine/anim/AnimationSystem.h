#pragma once
// Advances every shown, switched-on animator and playing clip player once per frame, after
// tweens, by the frame's game time. A clip player is listed while it plays.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace eng {

class Animator;
class ClipPlayer;

class AnimationSystem : public Module {
 public:
  void LateFrame() override;
  void Register(Animator* a);
  void Register(ClipPlayer* c);

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ClipPlayer>> players_;
};

}  // namespace eng
