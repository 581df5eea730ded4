#pragma once
// The computer screen's balance label, written every frame.
#include "engine/core/Engine.h"

namespace eng {
class Text;
}

class UpdateMainBalance : public eng::Behaviour<UpdateMainBalance> {
 public:
  eng::Ref<eng::Text> balanceText;  // the label on its own object

  void Start() override;
  void Update() override;
};
