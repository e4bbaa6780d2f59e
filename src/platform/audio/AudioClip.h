#pragma once
// A sound in memory: interleaved PCM samples, mono or stereo, as 16-bit integers or floats in -1..1.
// The game's clips are made procedurally by the content builders; clips are shared between the sources
// that play them and the backend voices that hold them, so one is never freed while it sounds.
#include <cstdint>
#include <memory>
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

  const std::string& name() const { return clipName; }
  int channels() const { return channelCount; }
  int frequency() const { return rate; }
  int samples() const { return frames; }  // per channel
  float length() const { return static_cast<float>(frames) / static_cast<float>(rate); }
  bool isFloat() const { return !floats.empty() || ints.empty(); }
  const std::vector<std::int16_t>& pcm16() const { return ints; }
  const std::vector<float>& pcmFloat() const { return floats; }

 private:
  AudioClip() = default;
  static bool Valid(const std::string& name, int channels, int frequency, std::size_t count);

  std::string clipName;
  int channelCount = 1;
  int rate = 44100;
  int frames = 0;
  std::vector<std::int16_t> ints;
  std::vector<float> floats;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hl
