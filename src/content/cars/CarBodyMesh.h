#pragma once
// Puts together one part of a procedural hover-car body out of flat facets: lofts of cross-section rings,
// extruded outlines and polygons. Every facet goes into one of three layers: the paint, the trim (intakes,
// vents, nozzles, bumpers) and the lamps. The paint and the trim are one mesh drawn with the body's
// material, the trim a dark shade of it through the vertex colour (so it costs no draw of its own); the
// lamps, unlit, are handed out as facets for the whole body's lamps to be gathered into one mesh.
// Coordinates are the car's: +Z forward, y = 0 the underside.
//
// Texture coordinates are planar across the whole car (a side seen from the side, the top from above), so
// a wrap runs on from one facet to the next instead of starting over on each.
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace hl {

class MeshBuilder;

class CarBodyMesh {
 public:
  enum Layer { kPaint = 0, kTrim = 1, kLamp = 2 };
  static constexpr int kLayerCount = 3;

  // One cross-section of a loft: its widest half width, its floor and its roof, and where its middle sits
  // across the car.
  struct Ring {
    float z, halfWidth, bottom, top, x = 0.0f;
  };
  // A corner of a ring's right half: its share of the half width and of the height from floor to roof,
  // listed from the floor up. The left half mirrors it.
  struct Corner {
    float x, y;
  };
  using Profile = std::vector<Corner>;

  // The share of the paint's colour left on the trim.
  static constexpr float kTrimShade = 0.16f;

  // `span`: the car's width, height and length, over which the texture coordinates run.
  explicit CarBodyMesh(const Vector3& span);

  // A flat convex polygon, turned to face `outward` whatever order its corners come in.
  void Polygon(Layer layer, const std::vector<Vector3>& corners, const Vector3& outward);
  // Joins consecutive rings (along Z, back to front) into a solid, capped at both ends.
  void Loft(Layer layer, const std::vector<Ring>& rings, const Profile& profile);
  // A convex outline given as (u, v) pairs, extruded along `w` between `w0` and `w1`: the point (u, v, w)
  // is u·axisU + v·axisV + w·axisW.
  void Extrude(Layer layer, const std::vector<Vector2>& outline, const Vector3& axisU, const Vector3& axisV,
               const Vector3& axisW, float w0, float w1);
  // A box with its edges along X, Y and Z, the corners of its sides seen from the side cut off by `bevel`.
  void Box(Layer layer, const Vector3& centre, const Vector3& size, float bevel = 0.0f);

  // The paint and trim as one mesh (null when there are none).
  std::shared_ptr<Mesh> Build(const char* name) const;
  // The layers of `part`, moved by `position` and `rotation`, added to this one's.
  void Append(const CarBodyMesh& part, const Vector3& position, const Quaternion& rotation);
  // Only the lamp layer, as a mesh of its own (null when there are no lamps).
  std::shared_ptr<Mesh> BuildLamps(const char* name) const;

  // The corners of a ring with `profile`, right half first, from the floor up, then the left half down.
  static std::vector<Vector3> RingCorners(const Ring& ring, const Profile& profile);

 private:
  // A flat convex facet, its corners wound so that a fan from the first keeps the front outside. Its
  // triangles share its corners.
  struct Facet {
    std::vector<Vector3> p;
    Vector3 n;
  };
  Vector2 Uv(const Vector3& p, const Vector3& n) const;

  Vector3 span;
  std::array<std::vector<Facet>, kLayerCount> layers;
};

}  // namespace hl
