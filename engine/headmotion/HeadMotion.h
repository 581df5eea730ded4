#pragma once
// The head-motion hub: the first-person controller reports its movement state and stance here,
// reads them back for its own decisions, and the camera effects listen.
//   - Reporting the movement state the hub already holds changes nothing (no event).
//   - Every stance report is passed on, also a repeat of the stance held.
// The hub lives for the engine's life like a static; a scene unload puts it back to idling and
// standing so a new day's camera does not start in the last day's pose.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace eng {

enum class MovementState { Idling, Walking, Running };
enum class Stance { Standing, Crouching, Crawling, InAir };

const char* ToString(MovementState s);
const char* ToString(Stance s);

class HeadMotion : public Module {
 public:
  static void ReportMovementState(MovementState s);
  static void ReportStance(Stance s);
  static MovementState CurrentMovementState();
  static Stance CurrentStance();
  static HeadMotion& Hub() { return E().Get<HeadMotion>(); }

  Event<MovementState> movementChanged;  // only on a real change
  Event<Stance> stanceReported;          // on every report

  void OnSceneUnloaded() override;

 private:
  MovementState movement_ = MovementState::Idling;
  Stance stance_ = Stance::Standing;
};

}  // namespace eng
