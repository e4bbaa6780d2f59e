#pragma once
// The game's interface sprites, painted in code at start-up into one atlas texture: tintable white panels
// and buttons (9-slice), shapes for gauges and coloured icons for the HUD and the menus. White glyph icons
// (pause, play, arrows, home, ...) take the colour of their Image; coloured ones (coins, stars, trophy, ...)
// are meant to be shown untinted.
#include <memory>
#include <span>

namespace hl {

class Texture;

namespace sprite {
inline constexpr const char* kPanel = "panel";    // rounded, 9-slice
inline constexpr const char* kButton = "button";  // rounded with a lip, 9-slice
inline constexpr const char* kCircle = "circle";
inline constexpr const char* kRing = "ring";  // the speedometer's radial fill
inline constexpr const char* kBar = "bar";    // rounded gradient bar, 9-slice across
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kGold = "gold";
inline constexpr const char* kSilver = "silver";
inline constexpr const char* kNitro = "nitro";
inline constexpr const char* kFuel = "fuel";
inline constexpr const char* kPause = "pause";
inline constexpr const char* kPlay = "play";
inline constexpr const char* kCamera = "camera";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kStar = "star";
inline constexpr const char* kStarEmpty = "star_empty";
inline constexpr const char* kArrowLeft = "arrow_left";
inline constexpr const char* kArrowRight = "arrow_right";
inline constexpr const char* kPedalAccelerator = "pedal_accelerator";
inline constexpr const char* kPedalBrake = "pedal_brake";
inline constexpr const char* kHome = "home";
inline constexpr const char* kRestart = "restart";
inline constexpr const char* kNext = "next";
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kSoundOn = "sound_on";
inline constexpr const char* kSoundOff = "sound_off";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kVideo = "video";
inline constexpr const char* kClose = "close";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kCar = "car";
inline constexpr const char* kTrophy = "trophy";
}  // namespace sprite

// Every name RegisterGameSprites() registers.
std::span<const char* const> GameSpriteNames();
// Lays out the atlas and registers every sprite (later calls register the same texture again). Painting
// it is most of the cost: a run that shows nothing (headless) passes false and gets the sprites' places
// and sizes on a blank atlas; the first call that paints fills it in.
std::shared_ptr<Texture> RegisterGameSprites(bool paint = true);

}  // namespace hl
