/*
 * Brings the mixer in line with the audio model at each Sync: a voice with a new id is started, a
 * known one gets its current volume, and one gone from the model is dropped and, if cut short,
 * halted. Sync does nothing until Open has succeeded. playing_ remembers by voice id what was
 * started, and channelVoice_ which voice last took a channel, because the mixer hands finished
 * channels out again.
 */
#include "frontend/AudioOutput.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "frontend/WavBuffer.h"

namespace fe {

AudioOutput::~AudioOutput() {
  if (!open_) return;
  // Playback stops before the chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    open_ = true;
    return true;
  }
  const std::string msg = "no audio device (" + why + "): the game runs silent";
  eng::Log::Info(msg);
  std::fprintf(stderr, "[audio] %s\n", msg.c_str());
  return false;
}

Mix_Chunk* AudioOutput::ChunkFor(const eng::ClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  Mix_Chunk* chunk = nullptr;
  if (!clip->samples.empty()) {
    std::vector<uint8_t> wav = MakeWav(clip->samples, clip->sampleRate);
    // SDL_mixer keeps its own copy of the samples, so wav may go out of scope; the final 1 makes
    // it close the RWops.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) eng::Log::Error("sound " + clip->name + " cannot be played: " + Mix_GetError());
  }
  // A null chunk is stored too, so an empty or failing clip is not tried and logged again.
  chunks_.emplace(clip.get(), Chunk{clip, chunk});
  return chunk;
}

void AudioOutput::Sync(const eng::AudioSystem& audio, double realtime) {
  if (!open_) return;
  const int want = std::max(8, audio.voiceLimit + 2);
  if (want != channels_) {
    channels_ = Mix_AllocateChannels(want);
    channelVoice_.assign(static_cast<size_t>(std::max(channels_, 0)), 0);
  }
  std::unordered_set<uint64_t> live;
  for (const eng::AudioSystem::Voice& v : audio.voices()) {
    live.insert(v.id);
    const int vol = static_cast<int>(std::clamp(audio.VoiceVolume(v), 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    auto it = playing_.find(v.id);
    if (it != playing_.end()) {  // already started (it may have played out in the mixer)
      if (it->second.channel >= 0) Mix_Volume(it->second.channel, vol);
      continue;
    }
    // Channel -1 stays when nothing could be played; the voice is still recorded, so a later Sync
    // does not start it late.
    Playing p{-1, v.started, v.clip ? v.clip->duration : 0.0f, v.loop};
    if (Mix_Chunk* chunk = v.clip ? ChunkFor(v.clip) : nullptr) {
      p.channel = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
      if (p.channel >= 0) {
        Mix_Volume(p.channel, vol);
        channelVoice_[static_cast<size_t>(p.channel)] = v.id;
      }
    }
    playing_[v.id] = p;
  }
  // A 2 s one-shot dropped after 1.5 s is halted; dropped after 1.98 s, it plays out.
  for (auto it = playing_.begin(); it != playing_.end();) {
    Playing& p = it->second;
    // Once a sound ends, its channel may carry a newer voice, which must not be halted in its
    // place.
    const bool ours = p.channel >= 0 && channelVoice_[static_cast<size_t>(p.channel)] == it->first && Mix_Playing(p.channel);
    if (!ours) p.channel = -1;
    if (live.count(it->first)) {
      ++it;
      continue;
    }
    // Stopped or replaced in the model before its end: cut it. A sound the model let run out
    // plays its last samples.
    if (ours && (p.loop || realtime - p.started < p.duration - 0.03)) Mix_HaltChannel(p.channel);
    it = playing_.erase(it);
  }
}

}  // namespace fe
