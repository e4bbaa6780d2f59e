#pragma once
// The sound output of a machine with a sound card, over OpenAL Soft. Each clip is uploaded once into a
// buffer that every voice playing it shares; a voice holds an OpenAL source only while it is playing or
// paused, taken from a pool that grows to at most kMaxSources and is reused afterwards, so a frame with
// the sources in place allocates nothing. The game's sound is not positional: every source sits on the
// listener, unattenuated.
//
// A loopback backend mixes into memory instead of a device, only when asked (Render): what tests use to
// hear exactly what is played. Its output is mono 32-bit float at the rate it was made with.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hl {

class OpenALBackend : public AudioBackend {
 public:
  // OpenAL Soft gives a process 255 mono sources; the rest are left to anything else sharing the library.
  static constexpr int kMaxSources = 128;

  // Null when no sound device can be opened (a machine with no sound card): one Info line says so, and the
  // game runs silent through SilentAudioBackend.
  static std::unique_ptr<OpenALBackend> TryCreate();
  // Null (with an Info line) when OpenAL has no loopback devices.
  static std::unique_ptr<OpenALBackend> CreateLoopback(int sampleRate);

  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, AudioClipPtr clip) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetPosition(VoiceId voice, float seconds) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  float Position(VoiceId voice) const override;
  void SetMasterGain(float gain) override;
  void Update(float realDeltaSeconds) override;

  // Loopback only: mixes the next `frames` samples into `out` (room for `frames` floats) and advances
  // every voice by that much. False, with nothing written, on a device backend.
  bool Render(int frames, float* out);
  bool IsLoopback() const { return loopback; }
  int SampleRate() const { return rate; }

  // What is held in OpenAL (tests and tools).
  int SourceCount() const { return static_cast<int>(sources.size()); }
  int BufferCount() const { return static_cast<int>(buffers.size()); }

 private:
  struct Handles;  // the device, context and loopback entry points, kept out of this header
  struct Voice {
    AudioClipPtr clip;
    unsigned int buffer = 0;
    unsigned int source = 0;  // 0 while stopped
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float startOffset = 0.0f;  // where a stopped voice starts
    bool used = false;
  };
  struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned int buffer = 0;
  };

  // The context made current on the device of `h`, null (with an Info line) when it cannot be.
  static std::unique_ptr<Handles> MakeContext(std::unique_ptr<Handles> h, const int* attributes,
                                              const char* what);
  OpenALBackend(std::unique_ptr<Handles> handles, bool isLoopback, int sampleRate);
  void Use() const;
  Voice* Get(VoiceId id);
  const Voice* Find(VoiceId id) const;
  unsigned int BufferFor(const AudioClipPtr& clip);
  void ForgetUnusedBuffers();
  bool Bind(Voice& v);
  void Release(Voice& v);
  int SourceState(unsigned int source) const;

  std::unique_ptr<Handles> al;
  bool loopback = false;
  int rate = 0;
  bool floatBuffers = false;
  bool warnedFull = false;
  std::vector<Voice> voices;
  std::vector<VoiceId> freeIds;
  std::vector<unsigned int> sources;      // every source made, for clean-up
  std::vector<unsigned int> freeSources;  // the idle ones
  std::vector<CachedBuffer> buffers;
  std::vector<std::int16_t> conversion;  // clip samples as 16-bit, when OpenAL takes no floats
};

}  // namespace hl
