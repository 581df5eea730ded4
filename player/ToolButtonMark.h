#pragma once
// Marks a HUD tool button while its tool is in the hand (an empty `tool`: while the hand is
// empty): its mark image shows sprites[1], else sprites[0].
#include <array>
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class Image;
}

class ToolButtonMark : public eng::Behaviour<ToolButtonMark> {
 public:
  std::string tool;
  eng::Ref<eng::Image> mark;
  std::array<std::string, 2> sprites{"tool_idle", "tool_held"};

  bool Held() const;
  void Update() override;
};
