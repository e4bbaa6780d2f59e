#pragma once
// The geometry of a track, built along its mesh frames: the drivable surface (with kerbs or neon edges),
// the walls, and for floating tracks the slab's underside and its supports. Faces wind so that
// cross(b - a, c - a) points out of the solid, which is the front for both the renderer and ray casts.
#include <memory>
#include <vector>

#include "content/tracks/TrackLook.h"
#include "content/tracks/TrackSpline.h"
#include "platform/render/MeshBuilder.h"

namespace hl {

class TrackMeshes {
 public:
  static constexpr float kKerbWidth = 1.2f;
  static constexpr float kSlabDepth = 1.6f;
  static constexpr float kWallThickness = 0.6f;

  // The drivable surface, kerbs included (they are road too).
  static void AddRoad(MeshBuilder& mb, const std::vector<TrackFrame>& frames, TrackStyle style,
                      const TrackLook& look);
  // Walls on both sides where the frames ask for them; ground walls reach down to `groundY`.
  static void AddWalls(MeshBuilder& mb, const std::vector<TrackFrame>& frames, TrackStyle style,
                       const TrackLook& look, float groundY);
  // The slab's sides and bottom, and a support column every `supportEvery` metres off the hover stretches.
  static void AddUnderside(MeshBuilder& mb, const std::vector<TrackFrame>& frames, const TrackLook& look,
                           float supportEvery, float supportDepth);

  // A box of `size` carried by `m` (rotation, translation), coloured `c`.
  static void AddBox(MeshBuilder& mb, const Matrix4& m, const Vector3& size, const Color& c);
  // A wedge rising along +Z from height 0 at z = 0 to `height` at z = `length`, `width` wide.
  static std::shared_ptr<Mesh> RampMesh(float length, float height, float width, const Color& top,
                                        const Color& sides);

  // Half the width of the whole deck, kerbs included.
  static float HalfDeck(const TrackFrame& f) { return 0.5f * f.width + kKerbWidth; }
};

}  // namespace hl
