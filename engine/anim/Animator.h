#pragma once
// An animation controller: named states on layers, played or cross-faded, with float
// parameters, layer weights and a playback speed. The animation module advances it each frame
// after tweens, on game time; the renderer reads the layers (and a state's optional pose
// function poses the object, headless too).
//
// - The first state added to a layer is where that layer starts.
// - Play(name) starts the state from the given normalised time (0 by default), also when it is
//   already playing; layer -1 means the first layer that has the state.
// - CrossFade(name, d) fades from the current state into the named one over d x the current
//   state's length (seconds of its playback); during the fade the current state stays current
//   and the named one is next; both advance. A fade into the state already being faded into is
//   ignored; d <= 0 is Play.
// - Layer 0's weight is always 1; others are clamped to [0, 1]. speed 0 pauses everything.
// - Events: a named method sent as a message to the object (every component that has it) when
//   a state's normalised time passes the event's time; once per pass of a looping state, once in
//   all for a one-shot state. An event with no receiver logs an error.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Animator : public Behaviour<Animator> {
 public:
  using Pose = std::function<void(GameObject& obj, float normalizedTime)>;

  struct State {
    std::string name;
    int layer = 0;
    float length = 1.0f;  // seconds
    bool loop = true;
    float speed = 1.0f;
    Pose pose;
  };
  struct AnimEvent {
    std::string state;
    float time = 0.0f;  // normalised, in [0, 1]
    std::string method;
  };
  struct Layer {
    std::string name;
    float weight = 0.0f;
    std::string current;
    float time = 0.0f;  // normalised; counts passes (1.5 = halfway through the second pass)
    std::string next;   // empty unless fading
    float nextTime = 0.0f;
    float fadeDuration = 0.0f;  // seconds
    float fadeElapsed = 0.0f;
    bool fresh = true;  // the current state has not stepped since it started
    bool nextFresh = false;
  };

  float speed = 1.0f;

  Animator();

  // Content.
  State& AddState(std::string name, float length = 1.0f, bool loop = true, int layer = 0);
  int AddLayer(std::string name, float weight = 0.0f);  // returns its index
  void AddEvent(std::string state, float normalizedTime, std::string method);
  bool HasState(std::string_view name, int layer = -1) const;

  // Control.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  bool CrossFade(std::string_view state, float normalizedDuration, int layer = -1);
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetLayerWeight(int layer, float w);
  float GetLayerWeight(int layer) const;

  // Reading.
  int layerCount() const { return int(layers_.size()); }
  const Layer& layer(int i) const { return layers_.at(size_t(i)); }
  const std::string& CurrentState(int layer = 0) const { return layers_.at(size_t(layer)).current; }
  float NormalizedTime(int layer = 0) const { return layers_.at(size_t(layer)).time; }
  bool IsInTransition(int layer = 0) const { return !layers_.at(size_t(layer)).next.empty(); }
  float TransitionProgress(int layer = 0) const;  // 0..1 while fading, else 0
  const State* FindState(std::string_view name, int layer) const;

  // Moves time on by dt seconds (times speed); the animation module calls it.
  void Advance(float dt);

  void OnEnable() override;

 private:
  int LayerOf(std::string_view state, int layer) const;
  void Fire(const std::string& state, bool loop, float from, float to, bool fresh);
  std::vector<State> states_;
  std::vector<AnimEvent> events_;
  std::vector<Layer> layers_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace eng
