/*
 * Plays one clip at a time by name. Play restarts at 0 and registers with AnimationSystem, which
 * then calls Advance until a one-shot clip reaches its end or Stop clears the flag.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace eng {

// Advance divides by the length, so zero or a negative value becomes 1 ms.
ClipPlayer::Clip& ClipPlayer::AddClip(std::string name, float length, bool loop) {
  clips_.push_back({std::move(name), length > 0.0f ? length : 1e-3f, loop, {}});
  return clips_.back();
}

const ClipPlayer::Clip* ClipPlayer::Find(std::string_view name) const {
  for (const Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

bool ClipPlayer::HasClip(std::string_view name) const { return Find(name) != nullptr; }

bool ClipPlayer::Play(std::string_view name) {
  if (!Find(name)) {
    const GameObject* g = gameObject();
    Log::Error("Clip player on " + (g ? g->name : std::string("?")) + ": no clip " + std::string(name));
    return false;
  }
  current_ = std::string(name);
  time_ = 0.0f;
  playing_ = true;
  // Only playing clips are advanced: a shop full of closed boxes costs nothing a frame.
  if (const GameObject* g = gameObject(); g && !g->IsTemplate()) Engine::Get().Get<AnimationSystem>().Register(this);
  return true;
}

void ClipPlayer::Stop() { playing_ = false; }

void ClipPlayer::Advance(float dt) {
  if (!playing_) return;
  const Clip* c = Find(current_);
  if (!c) return;
  time_ += dt * speed / c->length;
  if (!c->loop && time_ >= 1.0f) {
    // Pinned to 1 so the last pose is the exact end of the clip.
    time_ = 1.0f;
    playing_ = false;
  }
  // A looping clip passes the fraction of its current pass: 2.25 becomes 0.25.
  if (c->pose)
    if (GameObject* g = gameObject()) c->pose(*g, c->loop ? time_ - float(int(time_)) : time_);
}

// Play on a template registers nothing, so a clip already marked as playing is listed here.
void ClipPlayer::OnEnable() {
  if (playing_) Engine::Get().Get<AnimationSystem>().Register(this);
}

}  // namespace eng
