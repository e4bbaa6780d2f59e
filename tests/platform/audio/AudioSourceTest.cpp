/*
 * Drives sources through engine frames and reads the results back from a silent backend, which
 * moves its voices by the length of each frame instead of making sound. A test builds a source on
 * the fixture's AudioSystem, steps frames of 0.05 s, then compares what the source reports (time,
 * playing, one-shot count) with the backend's voices (state, gain, pitch, position). Source and
 * voice may differ on purpose, as when the listener is paused. The clip tests at the end need no
 * engine: they build clips directly and read the messages logged for bad ones. Listener settings,
 * time scale and log capture are reached through static calls, so they are not tied to one source.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "TestEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

// A clip of `seconds` at a low rate, so lengths are exact.
AudioClipPtr Clip(const std::string& name, float seconds, int channels = 1) {
  const int rate = 1000;
  // The cast truncates, so the added half rounds to the nearest frame: 0.5 s gives 500 frames, and
  // a product just under a whole number does not lose one.
  const auto frames = static_cast<std::size_t>(seconds * rate + 0.5f);
  return AudioClip::FromFloat(name, channels, rate, std::vector<float>(frames * channels, 0.0f));
}

class AudioSourceTest : public EngineTest {
 protected:
  // Members are initialised in the order they are declared, so the system must stay above `out`,
  // which refers to the system's own backend. The cast holds as long as a system added without a
  // backend uses the silent one.
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  SilentAudioBackend& out = static_cast<SilentAudioBackend&>(audio.Backend());
  const float dt = 0.05f;

  // The lambda sets the fields before the source wakes, so a source made with playOnAwake is
  // already playing on return. The flag is written even when false, because a source left alone
  // starts by itself.
  AudioSource* MakeSource(const AudioClipPtr& clip, bool loop = false, bool playOnAwake = false) {
    return GameObject::Create("Speaker")->AddComponentWith<AudioSource>([&](AudioSource& s) {
      s.SetClip(clip);
      s.SetLoop(loop);
      s.playOnAwake = playOnAwake;
    });
  }
  // The source must already have its main voice in the backend, since the result of Find is
  // dereferenced directly.
  const SilentAudioBackend::Voice& Main(const AudioSource* s) { return *out.Find(s->MainVoice()); }
};

// The frame counts are length / (pitch * dt): 0.5 s at pitch 2 lasts 0.25 s, or 5 frames, and at
// pitch 0.5 lasts 1 s, or 20 frames. Checking one frame before the end and then the end itself
// pins the count from both sides.
TEST_F(AudioSourceTest, OneShotEndsOnItsOwnAfterItsLengthOverPitch) {
  struct Case {
    float pitch;
    int framesToEnd;  // of 0.05 s
  };
  const AudioClipPtr shot = Clip("Coin", 0.5f);
  for (Case c : {Case{2.0f, 5}, Case{1.0f, 10}, Case{0.5f, 20}}) {
    AudioSource* s = MakeSource(Clip("Music", 2.0f), true, true);
    s->SetPitch(c.pitch);
    s->PlayOneShot(shot, 0.5f);
    ASSERT_EQ(s->OneShotCount(), 1);
    const SilentAudioBackend::Voice* v = out.Find(s->OneShotVoice(0));
    EXPECT_FLOAT_EQ(v->pitch, c.pitch);
    EXPECT_FLOAT_EQ(v->gain, 0.5f);
    EXPECT_EQ(v->state, VoiceState::Playing);
    Frames(c.framesToEnd - 1, dt);
    EXPECT_EQ(s->OneShotCount(), 1) << "pitch " << c.pitch;
    Frames(1, dt);
    EXPECT_EQ(s->OneShotCount(), 0) << "pitch " << c.pitch;
    // The main clip was never interrupted: it went on for the whole time at its pitch.
    EXPECT_TRUE(s->isPlaying());
    // In the three cases the clip time comes to 0.5 s, for example 20 * 0.05 * 0.5, so the 2 s
    // music has not wrapped yet.
    EXPECT_NEAR(s->time(), std::fmod(c.framesToEnd * dt * c.pitch, 2.0f), 1e-4f);
    EXPECT_EQ(out.VoiceCount(), 1);  // the one-shot's voice was given back
    // Destruction takes effect with the following frame. Without both lines this music voice would
    // still be there in the next case and its VoiceCount of 1 would fail.
    Destroy(s->gameObject());
    Frames(1, dt);
  }
}

TEST_F(AudioSourceTest, VoicesAdvanceByRealTimeTimesPitchAndStopAtTheEnd) {
  AudioSource* once = MakeSource(Clip("Horn", 0.3f));
  AudioSource* looped = MakeSource(Clip("Engine", 0.3f), true);
  AudioSource* paused = MakeSource(Clip("Skid", 0.3f), true);
  once->Play();
  looped->SetPitch(1.5f);
  looped->Play();
  paused->Play();
  paused->Pause();
  Time::SetTimeScale(0.0f);  // the pause screen: sound goes on in real time
  Frames(4, dt);
  EXPECT_NEAR(once->time(), 0.2f, 1e-5f);
  // Four frames at pitch 1.5 cover 0.3 s, exactly the clip's length, so the expected time is back
  // at 0.
  EXPECT_NEAR(looped->time(), std::fmod(0.2f * 1.5f, 0.3f), 1e-5f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FALSE(paused->isPlaying());
  EXPECT_FLOAT_EQ(paused->time(), 0.0f);
  EXPECT_EQ(Main(paused).state, VoiceState::Paused);
  Frames(2, dt);  // 0.3 s: the end of the clip
  EXPECT_FALSE(once->isPlaying());
  EXPECT_FLOAT_EQ(once->time(), 0.0f);
  EXPECT_EQ(Main(once).state, VoiceState::Stopped);
  // Six frames cover 0.45 s of clip, one full pass and 0.15 s of the next.
  EXPECT_NEAR(looped->time(), std::fmod(0.3f * 1.5f, 0.3f), 1e-5f);
  paused->UnPause();
  Frames(1, dt);
  EXPECT_TRUE(paused->isPlaying());
  EXPECT_NEAR(paused->time(), 0.05f, 1e-5f);
  // Stop rewinds; Play starts over.
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.0f);
  // What still sounds is the source resumed above: the first has ended and the looped one was
  // stopped.
  EXPECT_EQ(out.PlayingCount(), 1);
}

TEST_F(AudioSourceTest, MuteKeepsPlayingSilentlyAndVolumeReachesOneShots) {
  AudioSource* s = MakeSource(Clip("Engine", 1.0f), true);
  s->SetVolume(0.8f);
  s->Play();
  s->PlayOneShot(Clip("Hit", 1.0f), 0.5f);
  s->SetMute(true);
  EXPECT_FLOAT_EQ(Main(s).gain, 0.0f);
  // Mute acts on one-shots already in flight, not just on the main voice.
  EXPECT_FLOAT_EQ(out.Find(s->OneShotVoice(0))->gain, 0.0f);
  Frames(4, dt);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2f, 1e-5f);
  s->SetMute(false);
  EXPECT_FLOAT_EQ(Main(s).gain, 0.8f);
  s->SetVolume(0.4f);
  EXPECT_FLOAT_EQ(Main(s).gain, 0.4f);
  // A one-shot keeps its own scale and is multiplied by the source's current volume: 0.4 * 0.5 =
  // 0.2.
  EXPECT_FLOAT_EQ(out.Find(s->OneShotVoice(0))->gain, 0.2f);
  s->SetVolume(3.0f);  // out of range
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, SourcesStopWhenDisabledOrDestroyed) {
  AudioSource* s = MakeSource(Clip("Music", 1.0f), true, true);
  EXPECT_TRUE(s->isPlaying());  // playOnAwake
  s->PlayOneShot(Clip("Click", 1.0f));
  Frames(2, dt);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->OneShotCount(), 0);
  EXPECT_EQ(out.PlayingCount(), 0);
  // The echo level is raised around this one call so that the expected refusal does not clutter
  // the test output.
  Debug::SetEchoLevel(LogLevel::Error);
  s->Play();  // refused while disabled
  Debug::SetEchoLevel(LogLevel::Warning);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);  // playOnAwake again, from the start
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  s->gameObject()->SetActive(false);
  EXPECT_EQ(out.PlayingCount(), 0);
  s->gameObject()->SetActive(true);
  s->PlayOneShot(Clip("Click", 1.0f));
  // Reactivating the object restarted the music through playOnAwake, so the click is the second
  // voice playing.
  EXPECT_EQ(out.PlayingCount(), 2);
  Destroy(s->gameObject());
  Frames(1, dt);
  EXPECT_EQ(out.VoiceCount(), 0);
  EXPECT_EQ(audio.SourceCount(), 0);
}

TEST_F(AudioSourceTest, BuilderFieldsAreInPlaceWhenTheSourceWakes) {
  // Between Begin and End, added components do not wake yet, so fields set after AddComponent
  // still count. Outside such a block the source would wake inside AddComponent, before it had a
  // clip.
  engine.BeginDeferredAwake();
  AudioSource* s = GameObject::Create("Music")->AddComponent<AudioSource>();
  s->SetClip(Clip("Menu", 1.0f));
  s->SetLoop(true);
  s->SetPitch(1.25f);
  AudioSource* quiet = GameObject::Create("Fx")->AddComponent<AudioSource>();
  quiet->SetClip(Clip("Click", 1.0f));
  quiet->playOnAwake = false;
  engine.EndDeferredAwake();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(Main(s).loop);
  EXPECT_FLOAT_EQ(Main(s).pitch, 1.25f);
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseAreGlobal) {
  AudioSource* music = MakeSource(Clip("Music", 1.0f), true);
  AudioSource* ui = MakeSource(Clip("Click", 1.0f), true);
  AudioSource* late = MakeSource(Clip("Late", 1.0f));
  ui->ignoreListenerPause = true;
  music->Play();
  ui->Play();
  AudioListener::SetVolume(0.25f);
  // Listener volume goes to the backend's master gain, leaving the gains of single voices to their
  // sources.
  EXPECT_FLOAT_EQ(out.MasterGain(), 0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  Frames(2, dt);
  AudioListener::SetPause(true);
  late->Play();  // waits for the pause to lift
  music->PlayOneShot(Clip("Coin", 1.0f));
  Frames(4, dt);
  EXPECT_NEAR(music->time(), 0.1f, 1e-5f);
  // The source still counts as playing while its voice is held, so game code need not know about
  // the global pause.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(Main(music).state, VoiceState::Paused);
  ASSERT_EQ(music->OneShotCount(), 1);  // held, not taken for finished
  // This one-shot was asked for during the pause, so its voice has not started. Cleaning up
  // one-shots by a Stopped state alone would throw it away unheard.
  EXPECT_EQ(out.Find(music->OneShotVoice(0))->state, VoiceState::Stopped);
  EXPECT_NEAR(ui->time(), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(late->time(), 0.0f);
  AudioListener::SetPause(false);
  Frames(2, dt);
  EXPECT_NEAR(music->time(), 0.2f, 1e-5f);
  EXPECT_NEAR(late->time(), 0.1f, 1e-5f);
  ASSERT_EQ(music->OneShotCount(), 1);
  EXPECT_NEAR(out.Find(music->OneShotVoice(0))->position, 0.1, 1e-5);
}

TEST_F(AudioSourceTest, TooManyOneShotsGiveWayOldestFirst) {
  AudioSource* s = MakeSource(nullptr);
  const AudioClipPtr hit = Clip("Hit", 1.0f);
  // One frame between shots gives the voices different ages and positions. The oldest must outlive
  // the loop, so with 1 s clips and 0.05 s frames kMaxOneShots has to stay below 20.
  for (int i = 0; i < AudioSource::kMaxOneShots; ++i) {
    s->PlayOneShot(hit);
    Frames(1, dt);
  }
  const VoiceId secondOldest = s->OneShotVoice(1);
  const double secondPosition = out.Find(secondOldest)->position;
  s->PlayOneShot(hit);
  EXPECT_EQ(s->OneShotCount(), AudioSource::kMaxOneShots);
  // The oldest entry is dropped and the rest move down one index, keeping their voices: the second
  // oldest is now at 0 with its position untouched.
  EXPECT_EQ(s->OneShotVoice(0), secondOldest);
  EXPECT_DOUBLE_EQ(out.Find(secondOldest)->position, secondPosition);
  // The extra one is the main voice, which exists even though this source has no clip.
  EXPECT_EQ(out.VoiceCount(), AudioSource::kMaxOneShots + 1);
}

// A silent output times a deferred clip by its announced length and never makes its samples.
TEST_F(AudioSourceTest, DeferredClipPlaysItsLengthWithoutBeingMade) {
  int made = 0;
  const AudioClipPtr clip = AudioClip::Deferred("Fanfare", 1, 1000, 500, [&made] {
    ++made;
    return std::vector<float>(500, 0.25f);
  });
  ASSERT_NE(clip, nullptr);
  AudioSource* s = MakeSource(clip);
  s->Play();
  Frames(9, dt);
  EXPECT_TRUE(s->isPlaying());
  Frames(1, dt);
  EXPECT_FALSE(s->isPlaying()) << "a 0.5 s clip ends after 0.5 s";
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(clip->samplesMade());
}

TEST(AudioClipTest, DeferredSamplesAreMadeOnceAndHeldToTheirAnnouncedLength) {
  struct Case {
    const char* name;
    std::size_t makes;  // samples the maker returns
    bool diagnosed;
  };
  for (Case c : {Case{"Exact", 600, false}, Case{"Short", 100, true}, Case{"Long", 900, true}}) {
    // Atomic because either reader below may be the one that runs the maker.
    std::atomic<int> calls{0};
    const AudioClipPtr clip = AudioClip::Deferred(c.name, 2, 1000, 300, [&] {
      ++calls;
      return std::vector<float>(c.makes, 0.5f);
    });
    ASSERT_NE(clip, nullptr) << c.name;
    std::vector<std::string> log;
    Debug::SetEchoLevel(LogLevel::Error);
    Debug::CaptureInto(&log);
    {  // two readers at once: one synthesis, both see the whole clip
      // The jthread joins when the block closes, so the log and the call count are read after both
      // readers are done.
      std::jthread other([&] { EXPECT_EQ(clip->pcmFloat().size(), 600u) << c.name; });
      EXPECT_EQ(clip->pcmFloat().size(), 600u) << c.name;
    }
    Debug::CaptureInto(nullptr);
    Debug::SetEchoLevel(LogLevel::Warning);
    EXPECT_EQ(calls.load(), 1) << c.name;
    EXPECT_TRUE(clip->isFloat());
    EXPECT_EQ(clip->samples(), 300) << c.name;
    // The announced size is 300 frames * 2 channels = 600 samples. A maker returning 100 is filled
    // up with zeros, one returning 900 is cut, so its last sample is still 0.5.
    EXPECT_EQ(clip->pcmFloat().back(), c.makes < 600 ? 0.0f : 0.5f) << c.name << ": padded with silence";
    EXPECT_EQ(log.size(), c.diagnosed ? 1u : 0u) << c.name;
  }
  Debug::ClearDiagnostics();
}

TEST(AudioClipTest, ShapesAndRejectsBadClips) {
  // 44100 samples in two channels are 22050 frames, one second at this rate.
  auto stereo = AudioClip::FromPcm16("Stereo", 2, 22050, std::vector<std::int16_t>(44100, 0));
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->samples(), 22050);
  EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
  EXPECT_FALSE(stereo->isFloat());
  Debug::ClearDiagnostics();
  Debug::SetEchoLevel(LogLevel::Error);
  std::vector<std::string> log;
  Debug::CaptureInto(&log);
  EXPECT_EQ(AudioClip::FromFloat("Surround", 6, 44100, std::vector<float>(6, 0.0f)), nullptr);
  // Three samples cannot be split into whole stereo frames.
  EXPECT_EQ(AudioClip::FromFloat("Odd", 2, 44100, std::vector<float>(3, 0.0f)), nullptr);
  EXPECT_EQ(AudioClip::FromFloat("NoRate", 1, 0, std::vector<float>(3, 0.0f)), nullptr);
  // Debug holds a pointer to the local vector, so capture ends before the vector goes out of
  // scope.
  Debug::CaptureInto(nullptr);
  Debug::SetEchoLevel(LogLevel::Warning);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[0].find("'Surround'"), std::string::npos);
  EXPECT_NE(log[1].find("'Odd'"), std::string::npos);
  EXPECT_NE(log[2].find("'NoRate'"), std::string::npos);
}

}  // namespace
}  // namespace hl
