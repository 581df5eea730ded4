#pragma once
// A container that covers what it holds while it is shut: while every lid rests at its closed
// turn (its local rotation the identity), the renderers under `contents` are not drawn, neither
// seen nor casting shadows, as the container's walls and lids hide both.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Enclosure : public Behaviour<Enclosure> {
 public:
  std::vector<ObjRef> lids;
  std::vector<ObjRef> contents;

  bool Shut() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
