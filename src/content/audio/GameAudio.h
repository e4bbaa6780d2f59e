#pragma once
// The audio players' scene set-up: their sources and their clips from the sound bank, as the editor would
// give them.
#include "platform/audio/AudioClip.h"

namespace hl {

class AudioManager_GP;
class GlobalAudioManager;
class GlobalManager;
class GP_AudioManager;
class Settings_Manager;

// The base volume of the music sources; the stored music volume replaces it as the music starts.
inline constexpr float kMusicSourceVolume = 0.5f;

void AssignGameClips(AudioManager_GP& audio);
void AssignGameClips(GlobalAudioManager& audio);
void AssignGameClips(GP_AudioManager& audio);

// The persistent menu audio in the active scene, with its music and effect sources. When one is already
// kept from an earlier scene the new copy removes itself at the end of the frame.
GlobalAudioManager* BuildGlobalAudioManager(GlobalManager* profile);

// The race scene's audio object with its music, effect and nitro sources. Its start picks the race music.
AudioManager_GP* BuildRaceAudio(const GlobalManager* profile);

// The volume controller with its effect source and interface clips, the nitro zones' hiss among them. It
// has no step images: a scene that shows the volume steps gives it its own.
Settings_Manager* BuildVolumeController(const GlobalManager* profile);

// A button sound player with its two sources.
GP_AudioManager* BuildButtonSounds();

}  // namespace hl
