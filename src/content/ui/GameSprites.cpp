#include "content/ui/GameSprites.h"

#include <array>
#include <mutex>

#include "content/ui/GameIcons.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"

namespace hl {
namespace {

struct Entry {
  const char* name;
  void (*paint)(SpritePainter&);
  int width, height;
  Vector4 border;  // texels: left, bottom, right, top
  float pixelsPerUnit;
};

constexpr int kIcon = 128;
// Painted at twice the size they usually show at, so they stay smooth on high-density screens.
constexpr float kDetail = 2.0f;

const std::array<Entry, 32> kEntries = {{
    {sprite::kPanel, icons::Panel, 128, 128, Vector4(40.0f), kDetail},
    {sprite::kButton, icons::Button, 128, 128, Vector4(40.0f), kDetail},
    {sprite::kCircle, icons::Circle, kIcon, kIcon, {}, kDetail},
    {sprite::kRing, icons::Ring, 256, 256, {}, kDetail},
    {sprite::kBar, icons::Bar, 96, 32, {16, 0, 16, 0}, kDetail},
    {sprite::kCoin, icons::Coin, kIcon, kIcon, {}, kDetail},
    {sprite::kGold, icons::Gold, kIcon, kIcon, {}, kDetail},
    {sprite::kSilver, icons::Silver, kIcon, kIcon, {}, kDetail},
    {sprite::kNitro, icons::Nitro, kIcon, kIcon, {}, kDetail},
    {sprite::kFuel, icons::Fuel, kIcon, kIcon, {}, kDetail},
    {sprite::kPause, icons::Pause, kIcon, kIcon, {}, kDetail},
    {sprite::kPlay, icons::Play, kIcon, kIcon, {}, kDetail},
    {sprite::kCamera, icons::Camera, kIcon, kIcon, {}, kDetail},
    {sprite::kLock, icons::Lock, kIcon, kIcon, {}, kDetail},
    {sprite::kStar, icons::Star, kIcon, kIcon, {}, kDetail},
    {sprite::kStarEmpty, icons::StarEmpty, kIcon, kIcon, {}, kDetail},
    {sprite::kArrowLeft, icons::ArrowLeft, kIcon, kIcon, {}, kDetail},
    {sprite::kArrowRight, icons::ArrowRight, kIcon, kIcon, {}, kDetail},
    {sprite::kPedalAccelerator, icons::PedalAccelerator, kIcon, kIcon, {}, kDetail},
    {sprite::kPedalBrake, icons::PedalBrake, kIcon, kIcon, {}, kDetail},
    {sprite::kHome, icons::Home, kIcon, kIcon, {}, kDetail},
    {sprite::kRestart, icons::Restart, kIcon, kIcon, {}, kDetail},
    {sprite::kNext, icons::Next, kIcon, kIcon, {}, kDetail},
    {sprite::kSettings, icons::Settings, kIcon, kIcon, {}, kDetail},
    {sprite::kSoundOn, icons::SoundOn, kIcon, kIcon, {}, kDetail},
    {sprite::kSoundOff, icons::SoundOff, kIcon, kIcon, {}, kDetail},
    {sprite::kMusic, icons::Music, kIcon, kIcon, {}, kDetail},
    {sprite::kVideo, icons::Video, kIcon, kIcon, {}, kDetail},
    {sprite::kClose, icons::Close, kIcon, kIcon, {}, kDetail},
    {sprite::kCheck, icons::Check, kIcon, kIcon, {}, kDetail},
    {sprite::kCar, icons::Car, kIcon, kIcon, {}, kDetail},
    {sprite::kTrophy, icons::Trophy, kIcon, kIcon, {}, kDetail},
}};

const std::array<const char*, kEntries.size()> kNames = [] {
  std::array<const char*, kEntries.size()> names{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) names[i] = kEntries[i].name;
  return names;
}();

constexpr int kAtlasWidth = 1024;
constexpr int kGap = 4;  // clear texels between sprites, so filtering does not mix neighbours

struct Placed {
  std::shared_ptr<Texture> atlas;
  std::array<Rect, kEntries.size()> rects;
};

// Rows left to right, a new row when one is full; the atlas is as tall as the rows need.
Placed Layout() {
  Placed out;
  int x = 0, y = 0, rowHeight = 0;
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& e = kEntries[i];
    if (x + e.width > kAtlasWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    out.rects[i] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(e.width),
                    static_cast<float>(e.height)};
    x += e.width + kGap;
    rowHeight = std::max(rowHeight, e.height);
  }
  int height = 1;
  while (height < y + rowHeight) height *= 2;
  // Plain bilinear, no mip levels, like the font: the sprites show at about half their painted size, where
  // bilinear filtering averages each 2x2 block exactly, and a software renderer copies a bilinear sprite on
  // its fast span path but shades a trilinear one pixel by pixel.
  out.atlas = std::make_shared<Texture>(kAtlasWidth, height, false);
  out.atlas->name = "GameSprites";
  out.atlas->wrapMode = TextureWrapMode::Clamp;
  out.atlas->filterMode = FilterMode::Bilinear;
  return out;
}

void Paint(const Placed& placed) {
  placed.atlas->Fill(Colors::Clear);
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    SpritePainter painter(kEntries[i].width, kEntries[i].height);
    kEntries[i].paint(painter);
    painter.WriteTo(*placed.atlas, static_cast<int>(placed.rects[i].x), static_cast<int>(placed.rects[i].y));
  }
  placed.atlas->Apply();
}

}  // namespace

std::span<const char* const> GameSpriteNames() { return kNames; }

std::shared_ptr<Texture> RegisterGameSprites(bool paint) {
  static const Placed placed = Layout();
  static std::once_flag painted;
  if (paint) std::call_once(painted, [] { Paint(placed); });
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& e = kEntries[i];
    Sprites::Register(e.name, placed.atlas, placed.rects[i], e.border, e.pixelsPerUnit);
  }
  return placed.atlas;
}

}  // namespace hl
