#pragma once
// The music volume the player stored with the volume controller, shared by the menu and the race music.
namespace hl {

inline constexpr const char* kMusicVolumeKey = "Music";
inline constexpr float kDefaultMusicVolume = 0.5f;  // a fresh installation; the music mix is levelled for it

// The stored "Music" preference, 0.5 when absent. A value outside 0..1 (a hand-edited or damaged file) is
// reported and brought back into range; the stored value itself is left as it is.
float StoredMusicVolume();

}  // namespace hl
