#pragma once
// The simple clip player: named clips ("Open", "Close") played one at a time. Play(name)
// stops the clip playing and starts the named one from its start. A one-shot clip stops at its
// end and holds its last pose; IsPlaying reads false from then on. Advanced with the animators.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class ClipPlayer : public Behaviour<ClipPlayer> {
 public:
  using Pose = std::function<void(GameObject& obj, float normalizedTime)>;
  struct Clip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    Pose pose;
  };

  float speed = 1.0f;

  Clip& AddClip(std::string name, float length = 1.0f, bool loop = false);
  bool HasClip(std::string_view name) const;

  bool Play(std::string_view name);  // false (and an error logged) for an unknown clip
  void Stop();
  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
  const std::string& current() const { return current_; }  // the clip last played
  float normalizedTime() const { return time_; }

  void Advance(float dt);
  void OnEnable() override;

 private:
  const Clip* Find(std::string_view name) const;
  std::vector<Clip> clips_;
  std::string current_;
  float time_ = 0.0f;
  bool playing_ = false;
};

}  // namespace eng
