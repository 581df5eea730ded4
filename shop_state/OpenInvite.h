#pragma once
// The community button: opens the invitation link (a setting of the content) in the browser,
// only as an http or https link and without a shell (the engine's OpenLink).
#include <string>

#include "engine/core/Engine.h"

class OpenInvite : public eng::Behaviour<OpenInvite> {
 public:
  std::string link;

  void Disco();
  const eng::MethodTable* Methods() const override;
};
