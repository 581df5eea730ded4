#pragma once
// Tweens of transforms and plain values, advanced after every other part of the frame so that a
// tween's value wins over a per-frame writer. A tween whose target dies is dropped without
// calling back.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace eng {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, OutBounce };
inline constexpr Ease kDefaultEase = Ease::OutQuad;
float Evaluate(Ease e, float t);

class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(uint64_t id) : id_(id) {}
  TweenRef& SetEase(Ease e);
  TweenRef& SetDelay(float seconds);
  TweenRef& OnComplete(std::function<void()> fn);
  void Kill();  // no callback
  bool IsActive() const;
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

class Tweens {
 public:
  static TweenRef Move(GameObject* target, glm::vec3 to, float duration);
  static TweenRef LocalMove(GameObject* target, glm::vec3 to, float duration);
  static TweenRef Rotate(GameObject* target, glm::vec3 eulerTo, float duration);
  static TweenRef LocalRotate(GameObject* target, glm::vec3 eulerTo, float duration);
  static TweenRef Scale(GameObject* target, glm::vec3 to, float duration);
  static TweenRef Scale(GameObject* target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }
  // A value tween that lives as long as its owner object.
  static TweenRef Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> set);
  // Kills every tween on the target; returns how many. No callbacks run.
  static int Kill(GameObject* target);
  static int Count(GameObject* target);

  enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, Value };
  struct Tween {
    uint64_t id = 0;
    Kind kind = Kind::Move;
    ObjRef target;
    glm::vec3 from{0.0f}, to{0.0f};
    float duration = 0.0f, elapsed = 0.0f, delay = 0.0f;
    Ease ease = kDefaultEase;
    bool started = false;
    uint64_t createdFrame = 0;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    bool dead = false;
  };

  void Step(float dt, uint64_t frame);
  void DropDead();
  void KillDestroyedTargets();  // no callbacks
  Tween* FindTween(uint64_t id);
  size_t size() const { return tweens_.size() + adding_.size(); }

 private:
  static TweenRef Add(Kind kind, GameObject* target, glm::vec3 to, float duration);
  void Begin(Tween& t);
  void Apply(Tween& t, float k);
  std::vector<Tween> tweens_;
  // Tweens made while the list is being stepped (by a setter or a completion callback) wait
  // here, so that the tween being applied never moves under its own callback.
  std::vector<Tween> adding_;
  bool stepping_ = false;
  uint64_t nextId_ = 1;
};

}  // namespace eng
