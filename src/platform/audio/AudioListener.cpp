/*
 * Forwards the global volume and pause to the running engine's audio system, so they belong to no
 * particular listener and outlive each one.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace hl {

float AudioListener::volume() { return AudioSystem::Require().ListenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Require().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Require().ListenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Require().SetListenerPaused(paused); }

}  // namespace hl
