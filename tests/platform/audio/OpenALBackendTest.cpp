// What the OpenAL backend really plays, heard through a loopback device that mixes into memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

// Sample indices written as plain numbers further down follow from this rate: 0.1 s is 4410 frames
// and 0.5 s is 22050.
constexpr int kRate = 44100;
constexpr float kTone = 441.0f;  // 100 samples a period at kRate
constexpr float kAmp = 0.8f;
// OpenAL Soft ramps a gain change over the next mixing block (2048 samples); measurements start after it.
constexpr int kSettle = 2048;

// At the default tone a period is exactly 100 samples, so sample 25 falls on the crest and the
// clip's peak is `amp` itself, not a value slightly below it.
AudioClipPtr Sine(const std::string& name, float seconds, float hz = kTone, float amp = kAmp) {
  std::vector<float> s(static_cast<std::size_t>(std::lround(seconds * kRate)));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = amp * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
  return AudioClip::FromFloat(name, 1, kRate, std::move(s));
}

// Looks at the range [from, to), cut to the vector's size. An empty range gives 0, which would
// also pass as silence, so callers must render more frames than they skip.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float p = 0.0f;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

int ZeroCrossings(const std::vector<float>& s, std::size_t from) {
  int n = 0;
  // Zero counts as positive, so a sample of exactly 0 between a negative and a positive one adds
  // one crossing, not two.
  for (std::size_t i = from + 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  return n;
}

// Gives null when the OpenAL library has no loopback device; the fixtures turn that into a skip.
// It also puts the echo level back to Warning, which some tests raise.
std::unique_ptr<OpenALBackend> Loopback() {
  Debug::SetEchoLevel(LogLevel::Warning);
  return OpenALBackend::CreateLoopback(kRate);
}

// GTEST_SKIP returns from the function it stands in, so this belongs directly in SetUp: gtest then
// leaves out the test body, which uses the backend without checking it.
#define HL_REQUIRE_LOOPBACK(backend)                                                                   \
  if (!(backend))                                                                                      \
  GTEST_SKIP() << "this OpenAL has no ALC_SOFT_loopback device: what the OpenAL backend plays cannot " \
                  "be rendered here"

class OpenALBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { HL_REQUIRE_LOOPBACK(out); }

  std::vector<float> Render(float seconds) {
    return RenderFrames(static_cast<int>(std::lround(seconds * kRate)));
  }
  // Mixes first, then updates by the same span, so a state or position read afterwards belongs to
  // the end of the returned samples.
  std::vector<float> RenderFrames(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    EXPECT_TRUE(out->Render(frames, s.data()));
    out->Update(static_cast<float>(frames) / kRate);
    return s;
  }
  // The voice comes back stopped; the caller still has to play it, and destroys it when it must
  // not sound in later renders.
  VoiceId Voice(const AudioClipPtr& clip, float gain = 1.0f, bool loop = false) {
    VoiceId v = out->CreateVoice();
    out->SetClip(v, clip);
    out->SetGain(v, gain);
    out->SetLoop(v, loop);
    return v;
  }

  std::unique_ptr<OpenALBackend> out = Loopback();
  AudioClipPtr tone = Sine("Tone", 1.0f);
};

TEST_F(OpenALBackendTest, GainAndListenerGainScaleThePeak) {
  struct Case {
    float gain, master, peak;
  };
  // The two gains multiply: 0.5 * 0.5 * 0.8 gives the expected peak of 0.2.
  for (Case c : {Case{1.0f, 1.0f, kAmp}, Case{0.5f, 1.0f, kAmp / 2}, Case{0.25f, 1.0f, kAmp / 4},
                 Case{1.0f, 0.5f, kAmp / 2}, Case{0.5f, 0.5f, kAmp / 4}, Case{1.0f, 0.0f, 0.0f}}) {
    out->SetMasterGain(c.master);
    VoiceId v = Voice(tone, c.gain);
    out->Play(v);
    EXPECT_NEAR(Peak(Render(0.1f), kSettle), c.peak, 1e-3f) << "gain " << c.gain << " master " << c.master;
    out->DestroyVoice(v);
  }
}

TEST_F(OpenALBackendTest, ListenerGainScalesEveryVoiceSampleBySample) {
  out->Play(Voice(tone, 0.5f, true));
  out->Play(Voice(Sine("Octave", 1.0f, 882.0f, 0.4f), 0.7f, true));
  Render(0.02f);
  // 8800 samples are 88 periods of 441 Hz and 176 of 882 Hz, so the next render starts at the same
  // phase and sample i can be compared with sample i.
  const std::vector<float> full = RenderFrames(8800);  // a whole number of both periods
  out->SetMasterGain(0.25f);
  const std::vector<float> quiet = RenderFrames(8800);
  // Guards the comparison below, which two silent renders would pass as well.
  ASSERT_GT(Peak(full), 0.3f);
  for (std::size_t i = kSettle; i < full.size(); ++i) ASSERT_NEAR(quiet[i], 0.25f * full[i], 1e-4f) << i;
}

TEST_F(OpenALBackendTest, PitchScalesTheFrequency) {
  for (float pitch : {0.5f, 1.0f, 2.0f, 1.5f}) {
    // Looped because at pitch 2 the one-second clip is used up after half a second of output.
    VoiceId v = Voice(tone, 1.0f, true);
    out->SetPitch(v, pitch);
    out->Play(v);
    const std::vector<float> s = Render(1.0f);
    // Two crossings a period, over the one second.
    EXPECT_NEAR(ZeroCrossings(s, 0), 2.0f * kTone * pitch, 3.0f) << "pitch " << pitch;
    // Resampled points need not fall on a crest, hence a wider tolerance than in the gain test.
    EXPECT_NEAR(Peak(s, kSettle), kAmp, 0.01f) << "pitch " << pitch;
    out->DestroyVoice(v);
  }
}

TEST_F(OpenALBackendTest, PauseRendersSilenceAndResumeContinuesWhereItWas) {
  VoiceId v = Voice(tone);
  out->Play(v);
  Render(0.1f);
  out->Pause(v);
  EXPECT_EQ(out->State(v), VoiceState::Paused);
  const float at = out->Position(v);
  EXPECT_NEAR(at, 0.1f, 1e-4f);
  // Measured from the first sample: a pause has to cut the sound at once, without a fading tail.
  EXPECT_EQ(Peak(Render(0.3f)), 0.0f);
  EXPECT_EQ(out->State(v), VoiceState::Paused);  // a frame does not end a paused voice
  EXPECT_NEAR(out->Position(v), at, 1e-6f);
  out->Play(v);
  EXPECT_EQ(out->State(v), VoiceState::Playing);
  const std::vector<float> s = Render(0.1f);
  // The tone goes on from 0.1 s, not from the start: compare with the clip itself.
  const std::size_t from = static_cast<std::size_t>(std::lround(at * kRate));
  for (std::size_t i = kSettle; i < s.size(); ++i) ASSERT_NEAR(s[i], tone->pcmFloat()[from + i], 1e-4f) << i;
  // 0.1 s before the pause and 0.1 s after it; the 0.3 s rendered while paused do not count.
  EXPECT_NEAR(out->Position(v), 0.2f, 1e-4f);
}

TEST_F(OpenALBackendTest, AClipThatIsNotLoopedEndsAndItsVoiceStops) {
  AudioClipPtr blip = Sine("Blip", 0.1f);
  VoiceId v = Voice(blip);
  out->Play(v);
  const std::vector<float> s = Render(0.2f);
  EXPECT_GT(Peak(s, 0, 4410), 0.7f);
  // The clip ends at sample 4410. The small margin leaves room for the mixer's tail, after which
  // the output must be exactly zero.
  EXPECT_EQ(Peak(s, 4410 + 64), 0.0f);
  EXPECT_EQ(out->State(v), VoiceState::Stopped);
  EXPECT_EQ(out->Position(v), 0.0f);
  // Played again it starts over.
  out->Play(v);
  EXPECT_EQ(out->State(v), VoiceState::Playing);
  EXPECT_GT(Peak(Render(0.05f)), 0.7f);
  EXPECT_NEAR(out->Position(v), 0.05f, 1e-4f);
}

TEST_F(OpenALBackendTest, ALoopWrapsWithoutAGap) {
  AudioClipPtr blip = Sine("Loop", 0.1f);
  VoiceId v = Voice(blip, 1.0f, true);
  out->Play(v);
  const std::vector<float> s = Render(0.25f);
  EXPECT_EQ(out->State(v), VoiceState::Playing);
  // 0.25 s is two and a half passes of a 0.1 s clip, so the voice stands at 0.05 s.
  EXPECT_NEAR(out->Position(v), 0.05f, 1e-4f);
  // The wraps, at samples 4410 and 8820, lie after kSettle, so both are among the samples
  // compared.
  for (std::size_t i = kSettle; i < s.size(); ++i) ASSERT_NEAR(s[i], blip->pcmFloat()[i % 4410], 1e-4f) << i;
}

TEST_F(OpenALBackendTest, PositionRulesOfStoppedAndPlayingVoices) {
  VoiceId v = Voice(tone);
  out->SetPosition(v, 0.5f);  // stopped: where it will start
  EXPECT_NEAR(out->Position(v), 0.5f, 1e-6f);
  out->Play(v);
  std::vector<float> s = Render(0.01f);
  EXPECT_NEAR(s[400], tone->pcmFloat()[22050 + 400], 1e-4f);
  out->SetPosition(v, 0.25f);  // playing: jumps
  EXPECT_NEAR(out->Position(v), 0.25f, 1e-4f);
  out->Play(v);  // playing: restarts from 0
  EXPECT_NEAR(out->Position(v), 0.0f, 1e-6f);
  Render(0.1f);
  out->Stop(v);
  EXPECT_EQ(out->State(v), VoiceState::Stopped);
  EXPECT_EQ(out->Position(v), 0.0f);
  out->SetPosition(v, 5.0f);  // past the end: the last frame
  EXPECT_LT(out->Position(v), 1.0f);
  out->SetClip(v, tone);  // a new clip stops the voice at 0
  EXPECT_EQ(out->Position(v), 0.0f);
  out->Play(v);
  // Here the voice is playing when its clip is swapped: it must stop, and the new clip must not
  // start by itself.
  out->SetClip(v, Sine("Other", 0.5f));
  EXPECT_EQ(out->State(v), VoiceState::Stopped);
  EXPECT_EQ(Peak(Render(0.1f), 64), 0.0f);
}

TEST_F(OpenALBackendTest, VoicesWithNoSoundAndUnknownIdsAreHarmless) {
  VoiceId none = out->CreateVoice();
  out->Play(none);
  EXPECT_EQ(out->State(none), VoiceState::Stopped);
  VoiceId empty = Voice(AudioClip::FromFloat("Empty", 1, kRate, {}));
  out->Play(empty);
  EXPECT_EQ(out->State(empty), VoiceState::Stopped);
  VoiceId gone = Voice(tone);
  out->DestroyVoice(gone);
  // Zero, an id already destroyed and one not handed out here must be ignored by the setters and
  // answered as a stopped voice at 0, even when destroyed again.
  for (VoiceId id : {VoiceId{0}, gone, VoiceId{999}}) {
    out->SetGain(id, 1.0f);
    out->SetPosition(id, 0.2f);
    out->Play(id);
    out->Pause(id);
    EXPECT_EQ(out->State(id), VoiceState::Stopped);
    EXPECT_EQ(out->Position(id), 0.0f);
    out->Stop(id);
    out->DestroyVoice(id);
  }
  EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
  // Creating a voice takes no OpenAL source; one is taken when a voice with something to play is
  // started.
  EXPECT_EQ(out->SourceCount(), 0);  // nothing ever sounded
}

TEST_F(OpenALBackendTest, VoicesShareAClipsBufferAndReuseSources) {
  VoiceId a = Voice(tone);
  VoiceId b = Voice(tone);
  EXPECT_EQ(out->BufferCount(), 1);
  out->Play(a);
  out->Play(b);
  // Both voices start in the same render and so in phase, and their peaks add up to 1.6. The 2205
  // frames leave 157 after kSettle, more than one period, so a crest is included.
  EXPECT_NEAR(Peak(Render(0.05f), kSettle), 2 * kAmp, 1e-3f);  // both heard, unlimited
  EXPECT_EQ(out->SourceCount(), 2);
  // A stream of one-shots over many frames takes no more sources than sound at once.
  AudioClipPtr blip = Sine("Blip", 0.01f);
  for (int i = 0; i < 50; ++i) {
    VoiceId shot = Voice(blip);
    out->Play(shot);
    Render(0.02f);
    EXPECT_EQ(out->State(shot), VoiceState::Stopped);
    out->DestroyVoice(shot);
  }
  // The count covers sources made, not those in use: by now 1.05 s have been rendered and both
  // one-second tones have ended, yet their two sources remain beside the one the shots shared.
  EXPECT_EQ(out->SourceCount(), 3);
  EXPECT_EQ(out->BufferCount(), 2);
  // A clip no voice holds any more gives its buffer back when the next new clip arrives.
  blip.reset();
  // Leaves the buffers of the tone and of this clip. Had the blip's buffer been kept, there would
  // be three.
  Voice(Sine("Next", 0.01f));
  EXPECT_EQ(out->BufferCount(), 2);
}

TEST_F(OpenALBackendTest, PastThePoolNewSoundsAreDroppedWithOneWarning) {
  std::vector<std::string> log;
  Debug::ClearDiagnostics();
  Debug::SetEchoLevel(LogLevel::Error);
  // A voice at gain 0 still occupies a source, and looping keeps it there, so this fills the pool
  // without a sound.
  for (int i = 0; i < OpenALBackend::kMaxSources; ++i) out->Play(Voice(tone, 0.0f, true));
  VoiceId extra = Voice(tone);
  out->Play(extra);
  out->Play(Voice(tone));
  Debug::SetEchoLevel(LogLevel::Warning);
  EXPECT_EQ(out->State(extra), VoiceState::Stopped);
  EXPECT_EQ(out->SourceCount(), OpenALBackend::kMaxSources);
  // Two sounds were dropped, but just the first drop is reported.
  EXPECT_EQ(Debug::Diagnostics().size(), 1u);
  Debug::ClearDiagnostics();
}

class OpenALSourceTest : public EngineTest {
 protected:
  void SetUp() override { HL_REQUIRE_LOOPBACK(out); }
  std::unique_ptr<OpenALBackend> owned = Loopback();
  // Stays usable after a test moves `owned` into the AudioSystem, which then owns the backend; it
  // must not be used once that system is gone.
  OpenALBackend* out = owned.get();
};

TEST_F(OpenALSourceTest, AMutedSourceIsSilentButKeepsItsPlaceAndOneShotsEnd) {
  AudioSystem& audio = engine.AddSystem<AudioSystem>(std::move(owned));
  AudioClipPtr tone = Sine("Engine", 1.0f);
  AudioSource* s = GameObject::Create("Car")->AddComponentWith<AudioSource>([&](AudioSource& a) {
    a.SetClip(tone);
    a.SetLoop(true);
  });
  std::vector<float> buf(4410);
  // Renders 4410 frames, then advances the engine by the same 0.1 s. A change made between two
  // calls is heard in the next render, whose first kSettle samples are left out of the peak.
  auto frame = [&] {
    out->Render(static_cast<int>(buf.size()), buf.data());
    engine.Frame(0.1f);
    return Peak(buf, kSettle);
  };
  EXPECT_NEAR(frame(), kAmp, 1e-3f);
  s->SetMute(true);
  EXPECT_EQ(frame(), 0.0f);
  EXPECT_TRUE(s->isPlaying());
  // Two frames of 0.1 s; the muted one moved the clip on as well.
  EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
  s->SetMute(false);
  audio.SetListenerVolume(0.5f);
  EXPECT_NEAR(frame(), kAmp / 2, 1e-3f);
  // A one-shot ends on its own and gives its voice back.
  s->PlayOneShot(Sine("Coin", 0.05f), 1.0f);
  EXPECT_EQ(s->OneShotCount(), 1);
  // The coin lasts 0.05 s, so it ends within this render and the engine frame after it takes the
  // one-shot away.
  frame();
  EXPECT_EQ(s->OneShotCount(), 0);
  EXPECT_TRUE(s->isPlaying());
}

TEST(OpenALDeviceTest, NoSoundCardMeansNullAndOneInfoLineOrElseAWorkingBackend) {
  std::vector<std::string> lines;
  Debug::ClearDiagnostics();
  Debug::CaptureInto(&lines);
  std::unique_ptr<OpenALBackend> device = OpenALBackend::TryCreate();
  Debug::CaptureInto(nullptr);
  // gtest evaluates the streamed part just when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Debug::Diagnostics().empty()) << Debug::Diagnostics().front();
  if (!device) {
    EXPECT_EQ(lines.size(), 1u);
    return;
  }
  EXPECT_FALSE(device->IsLoopback());
  float none = 0.0f;
  // Rendering into memory is for loopback devices; a real one refuses.
  EXPECT_FALSE(device->Render(1, &none));
  VoiceId v = device->CreateVoice();
  device->SetClip(v, Sine("Tone", 0.5f));
  // Silent, so running the test makes no noise on a machine with speakers.
  device->SetGain(v, 0.0f);
  device->Play(v);
  EXPECT_EQ(device->State(v), VoiceState::Playing);
}

}  // namespace
}  // namespace hl
