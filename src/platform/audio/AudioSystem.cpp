/*
 * Advances the sound output once a frame and passes listener changes on to it and to the
 * registered sources. Sources register in Awake and remove themselves in OnDestroy; the list holds
 * plain pointers and owns none of them.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace hl {

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> output) : backend(std::move(output)) {
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  sources.reserve(64);
}

AudioSystem& AudioSystem::Require() {
  Engine* engine = Engine::Current();
  // Without an engine there is nothing to attach the system to and no reference to return, so the
  // program ends here.
  if (!engine) {
    Debug::LogError("audio was asked for with no engine running");
    std::abort();
  }
  if (AudioSystem* s = engine->GetSystem<AudioSystem>()) return *s;
  return engine->AddSystem<AudioSystem>();
}

void AudioSystem::BeginFrame() {
  // The backend moves first, so sources see clips that ended in this very frame.
  backend->Update(Time::unscaledDeltaTime());
  for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->AfterBackendUpdate();
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  backend->SetMasterGain(listenerVolume);
}

void AudioSystem::SetListenerPaused(bool paused) {
  // Only a real change needs every voice to be refreshed.
  if (paused == listenerPaused) return;
  listenerPaused = paused;
  for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->RefreshVoices();
}

void AudioSystem::AddSource(AudioSource* source) {
  if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioSystem::RemoveSource(AudioSource* source) { std::erase(sources, source); }

}  // namespace hl
