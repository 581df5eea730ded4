/*
 * Holds the registered animators and clip players, each listed once, and steps the animators
 * first, then the players. Disabled ones are skipped.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace eng {

namespace {

template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
  Ref<T> r(item);
  if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

// Each entry is checked again just before its step, since an event of an earlier one may have
// destroyed or disabled it.
template <class T>
void Step(std::vector<Ref<T>>& list, float dt) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  const auto batch = list;  // an event may start or show others
  for (const Ref<T>& r : batch)
    if (T* t = r.get(); t && t->isActiveAndEnabled() && !t->IsDestroyed()) t->Advance(dt);
}

}  // namespace

void AnimationSystem::Register(Animator* a) { Add(animators_, a); }
void AnimationSystem::Register(ClipPlayer* c) { Add(players_, c); }

void AnimationSystem::LateFrame() {
  const float dt = Engine::Get().time.deltaTime;
  Step(animators_, dt);
  Step(players_, dt);
  // A player that finished or stopped leaves here; its next Play lists it again.
  std::erase_if(players_, [](const Ref<ClipPlayer>& r) { return !r || !r->isPlaying(); });
}

}  // namespace eng
