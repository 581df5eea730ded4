/*
 * Checks the audio system's two records of sound: a log that gains an entry for each accepted
 * play, and a list of voices still sounding. Tests start sounds through a source or the background
 * music, then read both records from the global AudioSystem. Counts are absolute, which relies on
 * the engine reset around each test. Voices end as frames pass, when the voice limit pushes them
 * out, or when their source goes away.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipList.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/BackgroundMusic.h"
#include "engine/core/Engine.h"

namespace {

using eng::AudioClip;
using eng::AudioSystem;
using eng::Engine;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Engine::Get().log.echo = false;
    eng::GameObject* g = Engine::Get().CreateObject("SFX");
    list = g->AddComponent<eng::AudioClipList>();
    // Each name carries its position in the list, so clip5 must be logged with index 5. Half a
    // second is 30 frames.
    for (int i = 0; i < 24; ++i) list->clips.push_back(AudioClip::Make("clip" + std::to_string(i), 0.5f));
    source = g->AddComponent<eng::AudioSource>();
  }
  void TearDown() override { Engine::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(1.0f / 60.0f);
  }
  eng::AudioClipList* list = nullptr;
  eng::AudioSource* source = nullptr;
};

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedWithIndexSourceAndTime) {
  Frames(6);
  source->PlayOneShot(list->At(5));
  source->PlayOneShot(list->At(5));
  source->PlayOneShot(AudioClip::Make("bell", 1.0f));  // not in any list
  const auto& sys = AudioSystem::Get();
  ASSERT_EQ(sys.log().size(), 3u);
  EXPECT_EQ(sys.log()[0].clip, "clip5");
  EXPECT_EQ(sys.log()[0].clipIndex, 5);
  EXPECT_EQ(sys.log()[0].sourceName, "SFX");
  EXPECT_EQ(sys.log()[0].source.get(), source->gameObject());
  // Six frames of 1/60 s have passed, so the plays are stamped 0.1 s.
  EXPECT_NEAR(sys.log()[0].time, 0.1, 1e-6);
  // A clip found in no list is still played and logged, with -1 as its index.
  EXPECT_EQ(sys.log()[2].clipIndex, -1);
  EXPECT_EQ(sys.CountPlays(5), 2u);
  // The same clip played twice gets two voices; the second play does not restart the first.
  EXPECT_EQ(sys.voices().size(), 3u);
  // The half-second clips end after 30 frames; the one-second bell plays on.
  Frames(30);
  ASSERT_EQ(sys.voices().size(), 1u);
  EXPECT_EQ(sys.voices()[0].clip->name, "bell");
}

TEST_F(AudioTest, MuteAndVolumeApplyToPlayingSounds) {
  source->volume = 0.5f;
  source->PlayOneShot(list->At(1), 0.5f);
  const auto& sys = AudioSystem::Get();
  // The source's volume times the play's own scale: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(sys.log().back().volume, 0.25f);
  EXPECT_FLOAT_EQ(sys.VoiceVolume(sys.voices().back()), 0.25f);
  source->mute = true;
  // No frame has run since the mute, so a voice's volume must be worked out from the source's
  // present settings, not fixed when the sound started.
  EXPECT_FLOAT_EQ(sys.VoiceVolume(sys.voices().back()), 0.0f);
  source->PlayOneShot(list->At(2));
  EXPECT_FLOAT_EQ(sys.log().back().volume, 0.0f);  // recorded, silent
}

TEST_F(AudioTest, VoiceLimitDropsTheOldestOneShotNeverTheMusic) {
  auto& sys = AudioSystem::Get();
  sys.voiceLimit = 3;
  eng::GameObject* m = Engine::Get().CreateObject("Music");
  auto* music = m->AddComponent<eng::BackgroundMusic>();
  music->music = AudioClip::Make("theme", 2.0f);
  music->Play();
  // The theme and two one-shots fill the limit of 3. Then clip2 pushes out clip0, clip3 pushes out
  // clip1 and clip4 pushes out clip2.
  for (int i = 0; i < 5; ++i) source->PlayOneShot(list->At(i));
  ASSERT_EQ(sys.voices().size(), 3u);
  EXPECT_EQ(sys.voices()[0].clip->name, "theme");
  EXPECT_EQ(sys.voices()[1].clip->name, "clip3");
  EXPECT_EQ(sys.voices()[2].clip->name, "clip4");
  EXPECT_EQ(sys.log().size(), 6u);  // every play is recorded, heard or not
  // Music loops past its length until stopped.
  Frames(150);
  // 150 frames are 2.5 s, past the theme's 2 s.
  EXPECT_TRUE(music->isPlaying());
  music->SetMuted(true);
  EXPECT_TRUE(music->muted());
  m->SetActive(false);
  // Hiding the object stops its music at once, before another frame.
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, AVoiceLimitFullOfMusicTakesNoMusic) {
  auto& sys = AudioSystem::Get();
  sys.voiceLimit = 1;
  eng::GameObject* m = Engine::Get().CreateObject("Music");
  auto* music = m->AddComponent<eng::BackgroundMusic>();
  music->music = AudioClip::Make("theme", 2.0f);
  music->Play();
  source->clip = list->At(0);
  source->Play();  // a sound that ends by itself goes first
  EXPECT_TRUE(music->isPlaying());
  source->PlayOneShot(list->At(1));
  EXPECT_TRUE(music->isPlaying());
  // The one-shot took the place of the sound started by Play, the only voice that could give way.
  EXPECT_FALSE(source->isPlaying());
  // Two voices under a limit of 1: music is not dropped, and the new sound is still let in, so the
  // list may exceed the limit.
  ASSERT_EQ(sys.voices().size(), 2u);
  EXPECT_EQ(sys.voices()[0].clip->name, "theme");
  EXPECT_EQ(sys.voices()[1].clip->name, "clip1");
}

TEST_F(AudioTest, SoundsStopWithTheirSourceAndHiddenSourcesRefuse) {
  auto& sys = AudioSystem::Get();
  source->PlayOneShot(list->At(0));
  Engine::Get().Destroy(source->gameObject());
  // One frame is far less than the clip's half second, so the voice ended because its source was
  // destroyed.
  Frames(1);
  EXPECT_TRUE(sys.voices().empty());

  eng::GameObject* g = Engine::Get().CreateObject("Hidden");
  auto* s = g->AddComponent<eng::AudioSource>();
  g->SetActive(false);
  s->PlayOneShot(AudioClip::Make("x", 1.0f));
  s->PlayOneShot(nullptr);
  // The one entry is the play before the destroy. Both refused calls, one of them with a null
  // clip, leave no entry and log an error each.
  EXPECT_EQ(sys.log().size(), 1u);
  EXPECT_EQ(Engine::Get().log.CountErrors(), 2u);
}

}  // namespace
