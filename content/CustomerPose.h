#pragma once
// Poses a customer's low-poly body for the animator state it is in: the walk swings legs and
// arms by the "Speed" parameter, the idles put a hand on the hip or fold the arms, the picks bend
// and reach low, to the middle or up. The animator's states call Apply; the limbs are pivots
// (hips, shoulders, waist) whose local rotation it writes.
#include <string_view>

#include "engine/core/Engine.h"

namespace eng {
class Animator;
}

namespace content {

class CustomerPose : public eng::Behaviour<CustomerPose> {
 public:
  eng::ObjRef waist, hipL, hipR, shoulderL, shoulderR, head;
  float walkSpeed = 1.4f;  // the speed at which the swing is full

  void Apply(std::string_view state, float normalizedTime);

 private:
  eng::Ref<eng::Animator> animator_;  // its own, found once
};

}  // namespace content
