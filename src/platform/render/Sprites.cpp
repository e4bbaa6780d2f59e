/*
 * Holds one process-wide table of sprites by name, with a set of the missing names already warned
 * about. Registering a name replaces its entry and forgets its warning, so the name is reported
 * again if it goes missing after a Clear. Find returns a pointer into the table: it survives other
 * registrations, shows the new data if its own name is registered again, and dangles after Clear.
 */
#include "platform/render/Sprites.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Debug.h"

namespace hl {
namespace {
// The transparent comparator std::less<> lets both containers be searched with a string_view,
// without building a string for each lookup.
struct Registry {
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> warned;
};
Registry& Get() {
  static Registry r;
  return r;
}
}  // namespace

Vector2 Sprite::uvMin() const {
  if (!texture) return Vector2(0.0f);
  // Texels divided by the texture size: in a texture 256 wide, a rect at x 64 with width 32 runs
  // from u 0.25 here to 0.375 in uvMax.
  return {rect.x / static_cast<float>(texture->width()), rect.y / static_cast<float>(texture->height())};
}

Vector2 Sprite::uvMax() const {
  if (!texture) return Vector2(1.0f);
  return {rect.xMax() / static_cast<float>(texture->width()),
          rect.yMax() / static_cast<float>(texture->height())};
}

void Sprites::Register(const std::string& name, std::shared_ptr<Texture> texture, Rect rect, Vector4 border,
                       float pixelsPerUnit) {
  if (!texture) {
    Debug::LogError("Sprites: '", name, "' was registered without a texture; it is left out");
    return;
  }
  // One bad dimension is enough to replace the whole rect, its position included.
  if (rect.width <= 0.0f || rect.height <= 0.0f)
    rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // Left and bottom are clamped first, and right and top get what remains, so opposite borders
  // never overlap: in a rect 10 wide, left 8 and right 6 become 8 and 2.
  border = glm::max(border, Vector4(0.0f));
  border.x = std::min(border.x, rect.width);
  border.z = std::min(border.z, rect.width - border.x);
  border.y = std::min(border.y, rect.height);
  border.w = std::min(border.w, rect.height - border.y);
  Sprite s{name, std::move(texture), rect, border, pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f};
  Get().sprites.insert_or_assign(name, std::move(s));
  Get().warned.erase(name);
}

const Sprite* Sprites::Find(std::string_view name) {
  auto& all = Get().sprites;
  auto it = all.find(name);
  return it == all.end() ? nullptr : &it->second;
}

const Sprite* Sprites::FindOrWarn(std::string_view name) {
  if (const Sprite* s = Find(name)) return s;
  auto& warned = Get().warned;
  if (warned.find(name) == warned.end()) {
    warned.emplace(name);
    Debug::LogWarning("Sprites: no sprite named '", name, "'; the image is drawn as a plain rectangle");
  }
  return nullptr;
}

int Sprites::Count() { return static_cast<int>(Get().sprites.size()); }

void Sprites::Clear() {
  Get().sprites.clear();
  Get().warned.clear();
}

}  // namespace hl
