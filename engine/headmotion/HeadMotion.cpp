/*
 * Stores the latest reports in the engine's hub before invoking the matching event, so a listener
 * that reads the hub back sees the new value.
 */
#include "engine/headmotion/HeadMotion.h"

namespace eng {

const char* ToString(MovementState s) {
  switch (s) {
    case MovementState::Idling: return "idling";
    case MovementState::Walking: return "walking";
    case MovementState::Running: return "running";
  }
  return "?";
}

const char* ToString(Stance s) {
  switch (s) {
    case Stance::Standing: return "standing";
    case Stance::Crouching: return "crouching";
    case Stance::Crawling: return "crawling";
    case Stance::InAir: return "in air";
  }
  return "?";
}

void HeadMotion::ReportMovementState(MovementState s) {
  HeadMotion& h = Hub();
  if (h.movement_ == s) return;
  h.movement_ = s;
  h.movementChanged.Invoke(s);
}

void HeadMotion::ReportStance(Stance s) {
  HeadMotion& h = Hub();
  h.stance_ = s;
  h.stanceReported.Invoke(s);
}

MovementState HeadMotion::CurrentMovementState() { return Hub().movement_; }
Stance HeadMotion::CurrentStance() { return Hub().stance_; }

void HeadMotion::OnSceneUnloaded() {
  // Set directly, without events, so listeners are not told. Walking reported next counts as a
  // change even if the last scene ended walking.
  movement_ = MovementState::Idling;
  stance_ = Stance::Standing;
}

}  // namespace eng
