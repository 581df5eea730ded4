#pragma once
// The store's experience bar. Sales and day ends add a fraction of a level; at 1 the store level
// rises by one, the fill starts again at 0 and the level-up popup shows once, however many
// level-ups come while it runs.
#include <memory>

#include "engine/core/Engine.h"

namespace eng {
class Image;
class Text;
class Animator;
}  // namespace eng

class XPFill : public eng::Behaviour<XPFill> {
 public:
  static float fill;  // 0 up to but not including 1 between calls; saved as "XPFill"
  static eng::Ref<eng::Image> FillImage;
  static eng::Ref<eng::Animator> fillAnimator;
  // The running popup: expires with its routine, however it ends (finished, its object hidden or
  // its scene unloaded), so a popup cut short never blocks the next one.
  static std::weak_ptr<const bool> winCo;
  static bool startPop;  // a level-up popup is due

  eng::Ref<eng::Text> levelText;
  eng::ObjRef levelWin;  // its first child's second child is the animated card (with ScaleUp)

  // Any amount from anywhere; a negative or non-finite one is ignored (logged). At the level cap
  // a full bar empties without a level-up.
  static void AddFill(float amount);
  static bool PopupRunning() { return !winCo.expired(); }
  // The run's starting values (a new program run).
  static void ResetStatics();

  void Start() override;
  void Update() override;

 private:
  eng::Routine LevelW();
  eng::GameObject* AnimatedCard() const;
};
