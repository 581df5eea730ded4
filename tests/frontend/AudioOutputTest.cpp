/*
 * Checks the bytes of a generated WAV buffer, then that mixer channels follow the voices of the
 * audio model. The channel tests change an AudioSource, call Frame, which advances the engine and
 * then syncs the output, and only then ask SDL_mixer what is playing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "frontend/AudioOutput.h"
#include "frontend/WavBuffer.h"

namespace fe {
namespace {

TEST(WavBufferTest, HeaderDescribesMonoPcmAndSamplesAreLittleEndian) {
  auto wav = MakeWav({1, -2, 0x1234}, 22050);
  ASSERT_EQ(wav.size(), 44u + 6u);
  // The top byte is widened to unsigned first, since shifting a byte of 128 or more by 24 would
  // overflow a signed int.
  auto u32 = [&](size_t at) { return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | uint32_t(wav[at + 3]) << 24; };
  auto u16 = [&](size_t at) { return uint16_t(wav[at] | wav[at + 1] << 8); };
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out the tag and the size field itself: 50 - 8 = 42.
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(u16(20), 1);      // PCM
  EXPECT_EQ(u16(22), 1);      // mono
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(u32(28), 44100u); // bytes a second
  EXPECT_EQ(u16(34), 16);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(u32(40), 6u);
  EXPECT_EQ(u16(44), 1);
  EXPECT_EQ(u16(46), 0xFFFE);
  EXPECT_EQ(u16(48), 0x1234);
}

// SDL's dummy driver mixes without a sound card, so the channels really play.
class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Open, because SDL reads the variable when it starts audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Engine::Reset().log.echo = false;
    ASSERT_TRUE(out.Open());
    src = eng::E().CreateObject("Speaker")->AddComponent<eng::AudioSource>();
  }
  void Frame(float dt = 1.0f / 60.0f) {
    eng::E().Frame(dt);
    out.Sync(eng::AudioSystem::Get(), eng::E().time.realtime);
  }
  eng::ClipPtr beep = eng::AudioClip::Tone("beep", 2.0f, 440.0f);
  AudioOutput out;
  eng::AudioSource* src = nullptr;
};

TEST_F(AudioOutputTest, VoicesPlayOnceAndStopWhenTheModelStopsThem) {
  src->PlayOneShot(beep);
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 1);
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 1);  // the same voice, not started again
  src->clip = beep;
  src->loop = true;
  src->Play();
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 2);
  src->Stop();
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Tearing the source down silences its one-shot.
  eng::E().Destroy(src->gameObject());
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioOutputTest, VoiceLimitReplacesTheOldestAndSilentClipsAreSkipped) {
  eng::AudioSystem::Get().voiceLimit = 2;
  // With two slots, the third beep replaces the first and the silent clip replaces the second. One
  // beep and the silent voice remain, so only one channel plays.
  for (int i = 0; i < 3; ++i) src->PlayOneShot(beep);
  src->PlayOneShot(eng::AudioClip::Make("no samples", 1.0f));
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 1);  // the silent clip took the oldest slot in the model
  EXPECT_EQ(eng::AudioSystem::Get().voices().size(), 2u);
  // Mute reaches the playing channel.
  src->mute = true;
  Frame();
  int loud = 0;
  // An argument of -1 makes both mixer calls report the channel count and the volume without
  // changing them.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && Mix_Volume(ch, -1) > 0) ++loud;
  EXPECT_EQ(loud, 0);
}

}  // namespace
}  // namespace fe
