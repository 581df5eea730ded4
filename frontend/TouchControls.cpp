/*
 * Turns pointer events into a stick position and an accumulated look drag. PointerDown gives a
 * pointer to the stick or to the look area, each holding one at a time, and later events count
 * only if their id matches. Move can be read repeatedly, while TakeLook empties the sum.
 */
#include "frontend/TouchControls.h"

namespace fe {

void TouchControls::SetViewport(float w, float h, float uiScale) {
  width_ = w;
  height_ = h;
  scale_ = uiScale > 0.0f ? uiScale : 1.0f;
}

glm::vec2 TouchControls::baseCentre() const {
  return {kBaseInset * scale_, height_ - kBaseInset * scale_};
}

bool TouchControls::PointerDown(int64_t id, glm::vec2 at, bool lookOnly) {
  // The stick is tested first and reaches past its drawn base: 120 * 1.8 = 216 reference pixels.
  if (!lookOnly && !stick_ && glm::length(at - baseCentre()) <= baseRadius() * kGrabRadius) {
    stick_ = Grab{id, at};
    stickAt_ = at;
    return true;
  }
  if (!look_ && (lookOnly || at.x >= width_ * 0.5f)) {
    look_ = Grab{id, at};
    return true;
  }
  return false;
}

void TouchControls::PointerMove(int64_t id, glm::vec2 at) {
  if (stick_ && stick_->id == id) stickAt_ = at;
  if (look_ && look_->id == id) {
    // Dividing by the scale makes drags alike across window sizes: 40 pixels at scale 2/3 count as
    // 60.
    glm::vec2 d = (at - look_->last) / scale_;
    lookSum_ += glm::vec2(d.x, -d.y);
    look_->last = at;
  }
}

void TouchControls::PointerUp(int64_t id) {
  if (stick_ && stick_->id == id) stick_.reset();
  // lookSum_ survives the release, so a drag that ends before the next TakeLook still counts.
  if (look_ && look_->id == id) look_.reset();
}

void TouchControls::ReleaseAll() {
  stick_.reset();
  look_.reset();
  lookSum_ = {0, 0};
}

glm::vec2 TouchControls::Move() const {
  if (!stick_) return {0, 0};
  // Deflection is measured from the base's centre, not from where the finger landed.
  glm::vec2 d = (stickAt_ - baseCentre()) / baseRadius();
  d.y = -d.y;  // screen y grows downwards; forward is up
  float len = glm::length(d);
  return len > 1.0f ? d / len : d;
}

glm::vec2 TouchControls::TakeLook() {
  glm::vec2 l = lookSum_;
  lookSum_ = {0, 0};
  return l;
}

}  // namespace fe
