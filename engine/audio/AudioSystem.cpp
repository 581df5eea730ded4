/*
 * Logs each sound as it starts and keeps a list of the voices still sounding. Start adds to both;
 * voices leave the list through StopVoice, the voice limit, LateFrame once their time is up, or
 * the teardown of their source's object. Log entries stay until ClearLog, so the play counts
 * include sounds that have ended.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClipList.h"
#include "engine/audio/AudioSource.h"

namespace eng {

int AudioSystem::ClipIndex(const AudioClip* clip) {
  // The list that matched last is tried before the whole scene is searched. A clip in no list
  // yields -1.
  if (const AudioClipList* l = clipList_.get())
    if (int i = l->IndexOf(clip); i >= 0) return i;
  for (AudioClipList* l : Engine::Get().FindObjectsOfType<AudioClipList>(true))
    if (int i = l->IndexOf(clip); i >= 0) {
      clipList_ = l->ref();
      return i;
    }
  return -1;
}

// The clip must not be null, as its name is read at once.
uint64_t AudioSystem::Start(AudioSource& src, const ClipPtr& clip, float volumeScale, bool oneShot, bool loop) {
  Engine& e = Engine::Get();
  GameObject* g = src.gameObject();
  Play p;
  p.clip = clip->name;
  p.clipIndex = ClipIndex(clip.get());
  p.source = g;
  p.sourceName = g ? g->name : std::string();
  p.time = e.time.time;
  // A snapshot for the log. The voice keeps just volumeScale, and VoiceVolume reads the source's
  // volume and mute afresh.
  p.volume = src.mute ? 0.0f : src.volume * volumeScale;
  p.oneShot = oneShot;
  p.loop = loop;
  log_.push_back(std::move(p));

  // Appending and erasing keep voices_ in start order, so the first match is the oldest. A limit
  // of 0 or less means no limit.
  if (voiceLimit > 0 && int(voices_.size()) >= voiceLimit) {
    // The oldest one-shot, else the oldest sound that ends by itself; looping music is never
    // taken (with nothing else to take, the new sound plays over the limit).
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    if (oldest == voices_.end())
      oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oldest != voices_.end()) voices_.erase(oldest);
  }
  Voice v;
  v.id = nextVoice_++;
  v.clip = clip;
  v.source = src.ref();
  v.volumeScale = volumeScale;
  v.started = e.time.realtime;
  v.loop = loop;
  v.oneShot = oneShot;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void AudioSystem::StopVoice(uint64_t id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool AudioSystem::IsPlaying(uint64_t id) const {
  // Id 0 stands for no voice; real ids start at 1.
  return id && std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::LateFrame() {
  const double now = Engine::Get().time.realtime;
  std::erase_if(voices_, [now](const Voice& v) {
    if (!v.source) return true;
    // Measured in real time, so timeScale has no effect: a 0.5 s clip started at 10.0 ends once
    // realtime reaches 10.5.
    return !v.loop && now - v.started + kTimeEpsilon >= double(v.clip->duration);
  });
}

void AudioSystem::OnTeardown(GameObject& obj) {
  std::erase_if(voices_, [&obj](const Voice& v) {
    AudioSource* s = v.source.get();
    return !s || s->gameObject() == &obj;
  });
}

float AudioSystem::VoiceVolume(const Voice& v) const {
  const AudioSource* s = v.source.get();
  if (!s || s->mute) return 0.0f;
  return std::clamp(masterVolume * s->volume * v.volumeScale, 0.0f, 1.0f);
}

size_t AudioSystem::CountPlays(std::string_view clipName) const {
  return size_t(std::count_if(log_.begin(), log_.end(), [&](const Play& p) { return p.clip == clipName; }));
}

size_t AudioSystem::CountPlays(int clipIndex) const {
  return size_t(std::count_if(log_.begin(), log_.end(), [&](const Play& p) { return p.clipIndex == clipIndex; }));
}

}  // namespace eng
