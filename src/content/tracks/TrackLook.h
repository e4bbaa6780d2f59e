#pragma once
// The colours and materials of the tracks. Arcade roads are dark asphalt with white lane stripes and red and
// white kerbs on green ground; the sky tracks are pale slabs edged in neon over a deep sky. One set of
// materials is made per built track, so everything of one kind batches together.
#include <memory>
#include <string>

#include "content/tracks/TrackDesc.h"
#include "platform/render/Material.h"
#include "race/Sky.h"

namespace hl {

struct TrackLook {
  std::shared_ptr<Material> road;  // textured: the deck or asphalt, with the kerb or neon strip beside it
  std::shared_ptr<Material> structure;  // walls, undersides, supports, gates, props: vertex colours
  std::shared_ptr<Material> glow;       // unlit: neon rails, pads, coins
  std::shared_ptr<Material> ground;     // the arcade's grass
  Color kerbA, kerbB, edge, underside, wall, rail;

  // Texture coordinate u across the road texture: the road runs over 0..kRoadU, the kerb strip beyond.
  static constexpr float kRoadU = 0.8f;

  static TrackLook Make(TrackStyle style);
};

// Tints of the road by surface kind (multiplied with the road texture).
Color SurfaceTint(SurfaceKind kind);

// The named skies of the track files: "Day" (arcade), "Dusk", "Sunset", "Night", "Aurora", "Storm".
bool IsSkyPreset(const std::string& name);
// Unknown names give "Day".
Sky SkyPreset(const std::string& name);

}  // namespace hl
