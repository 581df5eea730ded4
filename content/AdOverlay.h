#pragma once
// The screens of the local ad stand-in: the full-screen ad (its countdown and a close button) and
// the consent form. They show whatever the stand-in says is on the screen, so an ad that outlives
// its scene shows on in the next one.
#include "engine/core/Engine.h"

namespace eng {
class Text;
}

namespace content {

class AdOverlay : public eng::Behaviour<AdOverlay> {
 public:
  eng::ObjRef adScreen;
  eng::Ref<eng::Text> countdown;
  eng::ObjRef consentForm;

  void Update() override;
};

}  // namespace content
