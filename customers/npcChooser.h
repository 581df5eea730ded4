#pragma once
// A customer's looks: on its first frame one of the alternative body models is kept and shown,
// the others are destroyed. An empty list keeps the template's looks.
#include <vector>

#include "engine/core/Engine.h"

class npcChooser : public eng::Behaviour<npcChooser> {
 public:
  std::vector<eng::ObjRef> npcList;

  void Start() override;
};
