/*
 * Keeps the playback state of each layer and turns elapsed time into events and poses. Play and
 * CrossFade only set up a layer's current and next state; Advance moves their normalised times,
 * calls Fire for the events passed, completes fades, and then applies the poses. Event handlers
 * can call back into the animator, so Advance looks states and layers up again after Fire instead
 * of keeping pointers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace eng {

Animator::Animator() {
  Layer base;
  base.name = "Base Layer";
  base.weight = 1.0f;
  layers_.push_back(std::move(base));
}

// Missing layers are created on the way, with weight 0: layer 2 on a new animator adds "Layer 1"
// and "Layer 2". The returned reference holds only until the next state is added, which may move
// the vector's elements.
Animator::State& Animator::AddState(std::string name, float length, bool loop, int layer) {
  while (layer >= int(layers_.size())) AddLayer("Layer " + std::to_string(layers_.size()));
  if (layer < 0) layer = 0;
  State s;
  s.name = std::move(name);
  s.layer = layer;
  // Advance divides by the length, so it must stay above zero.
  s.length = length > 0.0f ? length : 1e-3f;
  s.loop = loop;
  if (layers_[size_t(layer)].current.empty()) layers_[size_t(layer)].current = s.name;
  states_.push_back(std::move(s));
  return states_.back();
}

int Animator::AddLayer(std::string name, float weight) {
  Layer l;
  l.name = std::move(name);
  l.weight = std::clamp(weight, 0.0f, 1.0f);
  layers_.push_back(std::move(l));
  return int(layers_.size()) - 1;
}

void Animator::AddEvent(std::string state, float normalizedTime, std::string method) {
  events_.push_back({std::move(state), std::clamp(normalizedTime, 0.0f, 1.0f), std::move(method)});
}

const Animator::State* Animator::FindState(std::string_view name, int layer) const {
  for (const State& s : states_)
    if (s.name == name && (layer < 0 || s.layer == layer)) return &s;
  return nullptr;
}

bool Animator::HasState(std::string_view name, int layer) const { return FindState(name, layer) != nullptr; }

int Animator::LayerOf(std::string_view state, int layer) const {
  const State* s = FindState(state, layer);
  if (!s) {
    const GameObject* g = gameObject();
    Log::Error("Animator on " + (g ? g->name : std::string("?")) + ": no state " + std::string(state));
    return -1;
  }
  return s->layer;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  const int li = LayerOf(state, layer);
  if (li < 0) return false;
  Layer& l = layers_[size_t(li)];
  l.current = std::string(state);
  l.time = normalizedTime;
  l.fresh = true;
  l.next.clear();
  l.fadeElapsed = l.fadeDuration = 0.0f;
  return true;
}

// The duration is a fraction of the current state's length: 0.25 from a 2 s state fades for 0.5 s.
bool Animator::CrossFade(std::string_view state, float normalizedDuration, int layer) {
  const int li = LayerOf(state, layer);
  if (li < 0) return false;
  Layer& l = layers_[size_t(li)];
  const State* from = FindState(l.current, li);
  if (normalizedDuration <= 0.0f || !from) return Play(state, li);
  if (l.next == state) return true;
  if (!l.next.empty()) {  // a fade interrupted by another: continue from where it was heading
    l.current = l.next;
    l.time = l.nextTime;
    l.fresh = l.nextFresh;
    // The new fade is measured against the state just taken over: 0.25 of a 1 s state lasts 0.25
    // s.
    from = FindState(l.current, li);
  }
  l.next = std::string(state);
  l.nextTime = 0.0f;
  l.nextFresh = true;
  l.fadeDuration = normalizedDuration * from->length;
  l.fadeElapsed = 0.0f;
  return true;
}

void Animator::SetFloat(std::string_view name, float v) {
  auto it = floats_.find(name);
  if (it == floats_.end()) floats_.emplace(std::string(name), v);
  else it->second = v;
}

float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetLayerWeight(int layer, float w) {
  if (layer < 0 || layer >= int(layers_.size())) {
    Log::Error("Animator: no layer " + std::to_string(layer));
    return;
  }
  if (layer == 0) return;  // the base layer always counts fully
  // std::clamp would let a NaN through, so it is turned into 0 first.
  layers_[size_t(layer)].weight = std::isnan(w) ? 0.0f : std::clamp(w, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= int(layers_.size())) return 0.0f;
  return layers_[size_t(layer)].weight;
}

float Animator::TransitionProgress(int layer) const {
  const Layer& l = layers_.at(size_t(layer));
  if (l.next.empty() || l.fadeDuration <= 0.0f) return 0.0f;
  return std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f);
}

void Animator::Fire(const std::string& state, bool loop, float from, float to, bool fresh) {
  // A step backwards or of zero length fires nothing.
  if (!(to > from)) return;
  for (size_t j = 0; j < events_.size(); ++j) {
    if (events_[j].state != state) continue;
    const AnimEvent e = events_[j];  // a handler may add events
    // Windows [from, to) shifted by a small slack, so 30 frames of 1/60 s reach 0.5 of a 1 s
    // state; consecutive windows still never overlap.
    constexpr float kSlack = 1e-5f;
    // A state's first step includes its start time, so an event at 0 fires.
    const float a = fresh ? from - kSlack : from + kSlack, b = to + kSlack;
    int hits = 0;
    if (loop) {
      // An event at time e falls at k + e in pass k. A step from 0.9 to 2.1 with an event at 0
      // meets 1 and 2, so it scores two hits. Starting one pass early covers an event at 1, which
      // lies on the start of the next pass.
      for (float k = std::floor(a) - 1.0f; k <= std::floor(b); k += 1.0f) {
        const float x = k + e.time;
        hits += a <= x && x < b;
      }
    } else {
      // A one-shot's time runs on past 1 unwrapped, so later forward steps do not reach the event
      // again.
      hits = a <= e.time && e.time < b;
    }
    for (; hits > 0; --hits) {  // once per pass, also when one step spans several
      GameObject* g = gameObject();
      // Checked before each message, as the previous handler may have destroyed the object.
      if (!g || IsDestroyed()) return;
      if (!g->SendMessage(e.method)) Log::Error("Animation event " + e.method + " on " + g->name + " has no receiver");
    }
  }
}

void Animator::Advance(float dt) {
  const float d = dt * speed;
  // With no time to add, poses are not applied either.
  if (d == 0.0f) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    // Copies: an event may change this animator (play another state) while it runs.
    const State* cur = FindState(layers_[i].current, int(i));
    if (cur) {
      const float from = layers_[i].time;
      layers_[i].time += d * cur->speed / cur->length;
      const std::string name = cur->name;  // a copy: an event may change this animator
      const bool loop = cur->loop;
      // Cleared before the events fire, so a handler that calls Play can set it again for the new
      // start.
      const bool fresh = std::exchange(layers_[i].fresh, false);
      if (!events_.empty()) Fire(name, loop, from, layers_[i].time, fresh);
    }
    if (i >= layers_.size() || layers_[i].next.empty()) continue;
    const State* nx = FindState(layers_[i].next, int(i));
    if (!nx) {
      layers_[i].next.clear();
      continue;
    }
    const float from = layers_[i].nextTime;
    layers_[i].nextTime += d * nx->speed / nx->length;
    // The magnitude is added, so a fade also completes at negative speed.
    layers_[i].fadeElapsed += std::abs(d);
    const std::string name = nx->name;
    const bool loop = nx->loop;
    const bool fresh = std::exchange(layers_[i].nextFresh, false);
    if (!events_.empty()) Fire(name, loop, from, layers_[i].nextTime, fresh);
    Layer& l = layers_[i];
    if (!l.next.empty() && l.fadeElapsed + 1e-6f >= l.fadeDuration) {
      l.current = l.next;
      l.time = l.nextTime;
      // Carried over so that an event at 0 already fired during the fade does not fire again.
      l.fresh = l.nextFresh;
      l.next.clear();
      l.fadeElapsed = l.fadeDuration = 0.0f;
    }
  }
  // Poses run after the layers have stepped, in layer order, so a higher layer can overwrite a
  // lower one. In a fade the incoming state alone poses, with no blending here.
  if (GameObject* g = gameObject())
    for (size_t i = 0; i < layers_.size(); ++i) {
      const Layer& l = layers_[i];
      const std::string& shown = l.next.empty() ? l.current : l.next;
      const State* s = FindState(shown, int(i));
      if (s && s->pose) s->pose(*g, l.next.empty() ? l.time : l.nextTime);
    }
}

void Animator::OnEnable() { Engine::Get().Get<AnimationSystem>().Register(this); }

}  // namespace eng
