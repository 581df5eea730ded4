#pragma once
// The toast service: a short message popped up in the HUD's toast area, with sound 5.
#include <string>

#include "engine/core/Engine.h"

namespace eng {
class AudioSource;
class RectTransform;
}  // namespace eng

class NotificationHandler : public eng::Behaviour<NotificationHandler> {
 public:
  eng::Ref<eng::AudioSource> notifySource;
  eng::Ref<eng::RectTransform> notifyContent;  // the container toasts are created in
  eng::ObjRef notifyPrefab;                    // one toast; its first child's first child is the label

  // No queue and no limit: each call adds one toast at once.
  void ShowNotification(const std::string& text);
  void OutComplete();

 private:
  eng::Routine WaitOut();
};
