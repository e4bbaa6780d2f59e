/*
 * Builds immutable clips from ready PCM samples or from a maker that runs on the first read. The
 * three factories share one format check and return null when it fails, so a clip that exists has
 * one or two channels, a positive rate and whole frames. Only the deferred kind changes later,
 * when pcmFloat fills it in once for all threads.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Debug.h"

namespace hl {

bool AudioClip::Valid(const std::string& name, int channels, int frequency, std::size_t count) {
  if (channels != 1 && channels != 2) {
    Debug::LogError("audio clip '", name, "': ", channels, " channels (only mono and stereo are played)");
    return false;
  }
  if (frequency <= 0) {
    Debug::LogError("audio clip '", name, "': sample rate ", frequency, " is not above 0");
    return false;
  }
  // The channel test above has already ruled out zero, so this remainder is safe to take. An empty
  // clip passes.
  if (count % static_cast<std::size_t>(channels) != 0) {
    Debug::LogError("audio clip '", name, "': ", count, " samples do not make whole stereo frames");
    return false;
  }
  return true;
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, int channels, int frequency,
                                                      std::vector<std::int16_t> interleaved) {
  if (!Valid(name, channels, frequency, interleaved.size())) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->clipName = std::move(name);
  clip->channelCount = channels;
  clip->rate = frequency;
  // Interleaved values become frames: 6 stereo values give 3.
  clip->frames = static_cast<int>(interleaved.size() / static_cast<std::size_t>(channels));
  clip->ints = std::move(interleaved);
  clip->floatSamples = false;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> interleaved) {
  if (!Valid(name, channels, frequency, interleaved.size())) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->clipName = std::move(name);
  clip->channelCount = channels;
  clip->rate = frequency;
  clip->frames = static_cast<int>(interleaved.size() / static_cast<std::size_t>(channels));
  clip->floats = std::move(interleaved);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int channels, int frequency,
                                                     int frames, SampleMaker make) {
  // A negative length must be refused before the cast to size_t below, which would turn it into a
  // huge count.
  if (frames < 0 || !make) {
    Debug::LogError("audio clip '", name, "': no samples to make");
    return nullptr;
  }
  if (!Valid(name, channels, frequency,
             static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels)))
    return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->clipName = std::move(name);
  clip->channelCount = channels;
  clip->rate = frequency;
  clip->frames = frames;
  clip->maker = std::move(make);
  clip->made.store(false, std::memory_order_relaxed);
  return clip;
}

const std::vector<float>& AudioClip::pcmFloat() const {
  // Acquire pairs with the release store below, so a reader that sees true also sees the finished
  // samples. Clips built from ready samples start out true; a 16-bit one returns an empty vector
  // here.
  if (!made.load(std::memory_order_acquire)) {
    // Threads arriving together wait for the one running the maker. If it throws, the flag stays
    // unset and the next reader tries again.
    std::call_once(making, [this] {
      std::vector<float> out = maker();
      const std::size_t want = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channelCount);
      if (out.size() != want) {
        Debug::LogError("audio clip '", clipName, "': made ", out.size(), " samples, not the ", want,
                        " it was announced with; the rest is silence or cut");
        out.resize(want, 0.0f);
      }
      floats = std::move(out);
      maker = nullptr;
      made.store(true, std::memory_order_release);
    });
  }
  return floats;
}

}  // namespace hl
