#pragma once
// The engine system that owns the sound output and the sources playing through it.
//
// BeginFrame advances the backend by the real frame time (sound ignores the time scale: a paused race still
// plays its pause-screen sounds) and then lets each source notice clips that ended. The listener's volume
// is the backend's master gain; the listener's pause holds every source (except those that ignore it)
// until it is lifted, and sources started meanwhile wait with it.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

namespace hl {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();  // silent
  explicit AudioSystem(std::unique_ptr<AudioBackend> output);

  // The running engine's audio system, added (silent) when it has none yet. A real output is installed by
  // adding AudioSystem with its backend before the first source wakes up.
  static AudioSystem& Require();

  void BeginFrame() override;

  AudioBackend& Backend() { return *backend; }

  float ListenerVolume() const { return listenerVolume; }
  void SetListenerVolume(float volume);
  bool ListenerPaused() const { return listenerPaused; }
  void SetListenerPaused(bool paused);

  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  int SourceCount() const { return static_cast<int>(sources.size()); }

 private:
  std::unique_ptr<AudioBackend> backend;
  std::vector<AudioSource*> sources;
  float listenerVolume = 1.0f;
  bool listenerPaused = false;
};

}  // namespace hl
