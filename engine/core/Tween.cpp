/*
 * Starts, eases and advances tweens, which callers hold only by id. Add stores a record; Step then
 * counts down its delay, reads the start value from the target when it first moves, turns elapsed
 * time over duration into a blend factor and writes the blended value back. A TweenRef looks its
 * record up again at each use, so one whose tween has ended does nothing. Finished or killed
 * records are only marked dead during a step and erased after the loop.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/EulerAngles.h"

namespace eng {

float Evaluate(Ease e, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine: return std::sin(t * pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    // Runs past 1 before settling: t = 0.5 gives 1 - 0.338 + 0.425, about 1.09, so the target
    // overshoots its end value.
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1.0f;
      return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    }
    // Four parabolas, each shifted to its own low point. Because n1 is d1 squared, neighbouring
    // pieces meet at exactly 1: at t = 2 / d1 the second gives 0.25 + 0.75.
    case Ease::OutBounce: {
      const float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1.0f / d1) return n1 * t * t;
      if (t < 2.0f / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
      if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
  }
  return t;
}

TweenRef& TweenRef::SetEase(Ease e) {
  if (auto* t = Engine::Get().tweens.FindTween(id_)) t->ease = e;
  return *this;
}
TweenRef& TweenRef::SetDelay(float s) {
  // On a tween already moving this acts as a pause: elapsed is kept and goes on when the delay has
  // run out.
  if (auto* t = Engine::Get().tweens.FindTween(id_)) t->delay = s;
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  if (auto* t = Engine::Get().tweens.FindTween(id_)) t->onComplete = std::move(fn);
  return *this;
}
void TweenRef::Kill() {
  // Only marks the record, so a kill from inside a callback does not shift the list that Step is
  // walking.
  if (auto* t = Engine::Get().tweens.FindTween(id_)) t->dead = true;
}
bool TweenRef::IsActive() const { return Engine::Get().tweens.FindTween(id_) != nullptr; }

// Ids start at 1, so a default TweenRef with id 0 finds nothing. The pointer holds only until
// either list grows or is purged; don't keep it.
Tweens::Tween* Tweens::FindTween(uint64_t id) {
  for (auto* list : {&tweens_, &adding_})
    for (auto& t : *list)
      if (t.id == id && !t.dead) return &t;
  return nullptr;
}

TweenRef Tweens::Add(Kind kind, GameObject* target, glm::vec3 to, float duration) {
  Engine& e = Engine::Get();
  Tweens& self = e.tweens;
  Tween t;
  t.id = self.nextId_++;
  t.kind = kind;
  t.target = ObjRef(target);
  t.to = to;
  // A negative duration becomes 0, which finishes on the first step that moves the tween.
  t.duration = std::max(0.0f, duration);
  t.createdFrame = e.time.frameCount;
  auto& list = self.stepping_ ? self.adding_ : self.tweens_;
  list.push_back(std::move(t));
  return TweenRef(list.back().id);
}

TweenRef Tweens::Move(GameObject* g, glm::vec3 to, float d) { return Add(Kind::Move, g, to, d); }
TweenRef Tweens::LocalMove(GameObject* g, glm::vec3 to, float d) { return Add(Kind::LocalMove, g, to, d); }
TweenRef Tweens::Rotate(GameObject* g, glm::vec3 to, float d) { return Add(Kind::Rotate, g, to, d); }
TweenRef Tweens::LocalRotate(GameObject* g, glm::vec3 to, float d) { return Add(Kind::LocalRotate, g, to, d); }
TweenRef Tweens::Scale(GameObject* g, glm::vec3 to, float d) { return Add(Kind::Scale, g, to, d); }

TweenRef Tweens::Value(GameObject* owner, float from, float to, float d, std::function<void(float)> set) {
  TweenRef r = Add(Kind::Value, owner, glm::vec3(to), d);
  if (auto* t = Engine::Get().tweens.FindTween(r.id())) {
    t->from = glm::vec3(from);
    t->setter = std::move(set);
    // Marked as started so that Step skips Begin; the start value is the caller's, not read from
    // the owner.
    t->started = true;
  }
  return r;
}

int Tweens::Kill(GameObject* target) {
  int n = 0;
  Tweens& self = Engine::Get().tweens;
  for (auto* list : {&self.tweens_, &self.adding_})
    for (auto& t : *list)
      if (!t.dead && t.target.get() == target) {
        t.dead = true;
        ++n;
      }
  return n;
}

int Tweens::Count(GameObject* target) {
  int n = 0;
  Tweens& self = Engine::Get().tweens;
  for (auto* list : {&self.tweens_, &self.adding_})
    for (auto& t : *list) n += !t.dead && t.target.get() == target;
  return n;
}

namespace {
// Angles under a full turn take the short way; angles beyond it are interpolated as written.
glm::vec3 RotationEnd(glm::vec3 from, glm::vec3 to) {
  // One component at 360 or more makes all three run as written, so (0, 360, 0) is a full spin.
  // Otherwise 350 to 10 ends at 370, a turn of 20 forward instead of 340 back.
  bool beyond = std::abs(to.x) >= 360.0f || std::abs(to.y) >= 360.0f || std::abs(to.z) >= 360.0f;
  if (beyond) return to;
  glm::vec3 end;
  for (int i = 0; i < 3; ++i) end[i] = from[i] + WrapAngle180(to[i] - from[i]);
  return end;
}
}  // namespace

// Runs when the delay is over, not at Add, so a delayed tween starts from wherever the target is
// by then. Step has already checked that the target exists.
void Tweens::Begin(Tween& t) {
  GameObject* g = t.target.get();
  t.started = true;
  switch (t.kind) {
    case Kind::Move: t.from = g->position(); break;
    case Kind::LocalMove: t.from = g->localPosition; break;
    case Kind::Rotate: t.from = g->eulerAngles(); t.to = RotationEnd(t.from, t.to); break;
    case Kind::LocalRotate: t.from = g->localEulerAngles(); t.to = RotationEnd(t.from, t.to); break;
    case Kind::Scale: t.from = g->localScale; break;
    case Kind::Value: break;
  }
}

void Tweens::Apply(Tween& t, float k) {
  GameObject* g = t.target.get();
  glm::vec3 v = t.from + (t.to - t.from) * k;
  switch (t.kind) {
    case Kind::Move: g->SetPosition(v); break;
    case Kind::LocalMove: g->SetLocalPosition(v); break;
    case Kind::Rotate: g->SetEulerAngles(v); break;
    case Kind::LocalRotate: g->SetLocalEulerAngles(v); break;
    case Kind::Scale: g->SetLocalScale(v); break;
    case Kind::Value: if (t.setter) t.setter(v.x); break;
  }
}

void Tweens::Step(float dt, uint64_t frame) {
  stepping_ = true;
  // Goes by index over a list that does not grow meanwhile, since Add diverts new tweens to
  // adding_ while stepping_ is set.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].dead) continue;
    GameObject* g = tweens_[i].target.get();
    if (!g || g->IsDestroyed()) {
      tweens_[i].dead = true;
      continue;
    }
    if (tweens_[i].createdFrame == frame) continue;  // starts moving in the next frame
    Tween& t = tweens_[i];
    float step = dt;
    if (t.delay > 0.0f) {
      t.delay -= step;
      if (t.delay > 0.0f) continue;
      // The time left over after the delay goes into the movement: a delay of 0.05 with frames of
      // 0.02 ends at -0.01 in the third frame, which then moves by 0.01.
      step = -t.delay;
      t.delay = 0.0f;
    }
    if (!t.started) Begin(t);
    t.elapsed += step;
    // The slack absorbs rounding in the summed frame times. A zero duration is done at once, so
    // the division below never sees it.
    bool done = t.elapsed >= t.duration - 1e-6f;
    float k = done ? 1.0f : Evaluate(t.ease, t.elapsed / t.duration);
    if (done && t.ease != Ease::OutBack) k = 1.0f;
    Apply(t, k);
    if (done) {
      // Marked dead before the callback runs, so inside it IsActive is false and Count leaves this
      // tween out.
      t.dead = true;
      auto cb = std::move(t.onComplete);
      if (cb) cb();
    }
  }
  stepping_ = false;
  // Purging comes first and covers both lists, so a tween added and killed within the same step
  // never reaches the main list.
  DropDead();
  for (auto& t : adding_) tweens_.push_back(std::move(t));
  adding_.clear();
}

void Tweens::KillDestroyedTargets() {
  // Marks only; size() still counts these records until DropDead runs.
  for (auto* list : {&tweens_, &adding_})
    for (auto& t : *list)
      if (!t.dead) {
        GameObject* g = t.target.get();
        if (!g || g->IsDestroyed()) t.dead = true;
      }
}

void Tweens::DropDead() {
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
  std::erase_if(adding_, [](const Tween& t) { return t.dead; });
}

}  // namespace eng
