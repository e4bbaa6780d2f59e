#pragma once
// A sound in memory: interleaved PCM samples, mono or stereo, as 16-bit integers or floats in -1..1.
// The game's clips are made procedurally by the content builders; clips are shared between the sources
// that play them and the backend voices that hold them, so one is never freed while it sounds.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hl {

class AudioClip {
 public:
  // Null (with a diagnostic naming the clip) for anything but 1 or 2 channels, a rate above 0 and whole
  // frames of samples.
  static std::shared_ptr<const AudioClip> FromPcm16(std::string name, int channels, int frequency,
                                                    std::vector<std::int16_t> interleaved);
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int frequency,
                                                    std::vector<float> interleaved);
  // A float clip whose samples are made by `make` the first time anyone reads them (from any thread,
  // once). Its length is known up front, so a silent output can time it without ever making the sound.
  // Samples that do not come out `frames` long are cut or padded with silence, with a diagnostic.
  using SampleMaker = std::function<std::vector<float>()>;
  static std::shared_ptr<const AudioClip> Deferred(std::string name, int channels, int frequency, int frames,
                                                   SampleMaker make);

  const std::string& name() const { return clipName; }
  int channels() const { return channelCount; }
  int frequency() const { return rate; }
  int samples() const { return frames; }  // per channel
  float length() const { return static_cast<float>(frames) / static_cast<float>(rate); }
  bool isFloat() const { return floatSamples; }
  const std::vector<std::int16_t>& pcm16() const { return ints; }
  const std::vector<float>& pcmFloat() const;
  // Whether the samples exist yet (always, except for a deferred clip nobody has read).
  bool samplesMade() const { return made.load(std::memory_order_acquire); }

 private:
  AudioClip() = default;
  static bool Valid(const std::string& name, int channels, int frequency, std::size_t count);

  std::string clipName;
  int channelCount = 1;
  int rate = 44100;
  int frames = 0;
  bool floatSamples = true;
  std::vector<std::int16_t> ints;
  // Written once under `making`, read-only afterwards.
  mutable std::vector<float> floats;
  mutable SampleMaker maker;
  mutable std::once_flag making;
  mutable std::atomic<bool> made{true};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hl
