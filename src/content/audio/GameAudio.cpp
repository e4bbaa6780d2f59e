/*
 * Creates the scene objects that play music and effects, and gives them their sources and clips. A
 * Build function makes a GameObject, adds its audio sources, adds the manager component and points
 * the manager at both. Two managers are filled inside AddComponentWith's set-up callback, before
 * they wake; the other two are added bare and filled right after. Clips come by name from the
 * shared SoundBank, so a name it lacks shows up as a null clip and a logged warning, not as a
 * failed build.
 */
#include "content/audio/GameAudio.h"

#include "content/audio/SoundBank.h"
#include "menu/Settings_Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "services/AudioManager_GP.h"
#include "services/GP_AudioManager.h"
#include "services/GlobalAudioManager.h"

namespace hl {

namespace {

AudioSource* AddEffectSource(GameObject* object) {
  // Cleared inside the callback, before the source wakes; set afterwards, it would come too late
  // to prevent an automatic start.
  return object->AddComponentWith<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
}

// Looping has to be set on the source, because SoundBank gives its clips no loop flag and keeps
// that knowledge in a list of its own.
AudioSource* AddMusicSource(GameObject* object) {
  return object->AddComponentWith<AudioSource>([](AudioSource& s) {
    s.playOnAwake = false;
    s.SetLoop(true);
    s.SetVolume(kMusicSourceVolume);
  });
}

}  // namespace

void AssignGameClips(AudioManager_GP& audio) {
  const SoundBank& bank = SoundBank::Shared();
  // A list of one track, so whichever entry the race start picks is this loop.
  audio.Musics = {bank.Get(sound::kRaceMusic)};
  audio.MainMenuMusic = bank.Get(sound::kMenuMusic);
  audio.CheckPoint = bank.Get(sound::kCheckPoint);
  audio.FinishLine = bank.Get(sound::kFinishLine);
  audio.StartSkidSound = bank.Get(sound::kStartSkid);
  audio.NosStartSound = bank.Get(sound::kNitroStart);
  audio.NOSEndSound = bank.Get(sound::kNitroEnd);
  audio.MixRevsSound = bank.Get(sound::kEngineRevs);
  audio.CoinPickup = bank.Get(sound::kCoinPickup);
}

void AssignGameClips(GlobalAudioManager& audio) {
  const SoundBank& bank = SoundBank::Shared();
  audio.BGMuisc = bank.Get(sound::kMenuMusic);
  audio.BtnClick = bank.Get(sound::kButtonClick);
  audio.PanelIn = bank.Get(sound::kPanelIn);
  audio.PanelOut = bank.Get(sound::kPanelOut);
}

// The bank has no recordings of their own for the garage's tool, reward and card sounds; each borrows the
// nearest interface or race sound.
void AssignGameClips(GP_AudioManager& audio) {
  const SoundBank& bank = SoundBank::Shared();
  audio.ButtonClick = bank.Get(sound::kButtonClick);
  audio.AirWrench = bank.Get(sound::kGearChange);
  audio.RewardButton = bank.Get(sound::kCoinPickup);
  audio.PanalOpen = bank.Get(sound::kPanelIn);
  audio.Gift = bank.Get(sound::kFinishLine);
  audio.cardMove = bank.Get(sound::kPanelIn);
  audio.cardFade = bank.Get(sound::kPanelOut);
  audio.checkpoint = bank.Get(sound::kCheckPoint);
  audio.carUnlock = bank.Get(sound::kFinishLine);
}

// The result points at the object made here even when an earlier manager is kept and this copy is
// about to remove itself, so don't hold it past the frame without checking which one survived.
GlobalAudioManager* BuildGlobalAudioManager(GlobalManager* profile) {
  GameObject* object = GameObject::Create("GlobalAudioManager");
  AudioSource* music = AddMusicSource(object);
  AudioSource* fx = AddEffectSource(object);
  // The manager starts the music as it wakes, so everything it needs is set before it is added.
  return object->AddComponentWith<GlobalAudioManager>([&](GlobalAudioManager& audio) {
    audio.globalManager = profile;
    audio.MusicSource = music;
    audio.FxSource = fx;
    AssignGameClips(audio);
  });
}

AudioManager_GP* BuildRaceAudio(const GlobalManager* profile) {
  GameObject* object = GameObject::Create("AudioManager_GP");
  // Added before its fields are set, which works because it picks its music at its start rather
  // than as it wakes; the fields must be filled before that start runs.
  auto* audio = object->AddComponent<AudioManager_GP>();
  audio->Glbl = profile;
  audio->BG_Music = AddMusicSource(object);
  audio->SFX = AddEffectSource(object);
  // A separate source, so starting or stopping the nitro sound leaves whatever SFX is playing
  // alone.
  audio->NitroSFX = AddEffectSource(object);
  AssignGameClips(*audio);
  return audio;
}

// The clip choices repeat those of AssignGameClips(GP_AudioManager&) field for field. Change a
// borrowed sound in both places, or the same action will sound different depending on which
// component plays it.
Settings_Manager* BuildVolumeController(const GlobalManager* profile) {
  GameObject* object = GameObject::Create("Settings_Manager");
  AudioSource* fx = AddEffectSource(object);
  const SoundBank& bank = SoundBank::Shared();
  // The callback captures locals by reference, so it has to run before this function returns.
  return object->AddComponentWith<Settings_Manager>([&](Settings_Manager& s) {
    s.globalManager = profile;
    s.sfxSource = fx;
    s.ButtonClick = bank.Get(sound::kButtonClick);
    s.AirWrench = bank.Get(sound::kGearChange);
    s.RewardButton = bank.Get(sound::kCoinPickup);
    s.PanalOpen = bank.Get(sound::kPanelIn);
    s.Gift = bank.Get(sound::kFinishLine);
    s.cardMove = bank.Get(sound::kPanelIn);
    s.cardFade = bank.Get(sound::kPanelOut);
    s.checkpoint = bank.Get(sound::kCheckPoint);
    s.carUnlock = bank.Get(sound::kFinishLine);
  });
}

GP_AudioManager* BuildButtonSounds() {
  GameObject* object = GameObject::Create("GP_AudioManager");
  auto* audio = object->AddComponent<GP_AudioManager>();
  audio->musicSource = AddMusicSource(object);
  audio->sfxSource = AddEffectSource(object);
  AssignGameClips(*audio);
  return audio;
}

}  // namespace hl
