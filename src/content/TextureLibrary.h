#pragma once
// The game's named textures, drawn in code on first use and then shared for the run: car body finishes
// ("body_panels"), wraps ("wrap_carbon", "wrap_flames", ...) and decals ("decal_star", "decal_number7",
// ...). The authored data refers to them by name. Decals are transparent outside their shape.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace hl {

class TextureLibrary {
 public:
  // Null for a name the library does not make.
  static std::shared_ptr<Texture> Get(std::string_view name);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace hl
