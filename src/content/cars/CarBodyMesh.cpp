/*
 * Collects flat convex facets, sorted by layer, and turns them into meshes. Loft and Extrude work
 * out corners and a rough outward direction, Box goes through Extrude, and all of them end in
 * Polygon, which cleans, orients and stores each facet. Append copies finished facets from another
 * mesh without going through Polygon again. Build and BuildLamps then read the stored facets and
 * leave them unchanged.
 */
#include "content/cars/CarBodyMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace hl {
namespace {

// Serves as a distance between corners and, in Polygon, as the least length of an unnormalised
// normal.
constexpr float kSame = 1e-5f;
constexpr float kFlat = 0.999f;  // the cosine between a quad's halves up to which it is drawn as one facet

// Newell's normal: sound for any planar polygon, and a fair average for a slightly twisted loft quad.
Vector3 PolygonNormal(const std::vector<Vector3>& c) {
  // The sum's length is twice the polygon's area (a unit square gives 2), which lets Polygon use
  // it to drop slivers before normalising.
  Vector3 n(0.0f);
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vector3& a = c[i];
    const Vector3& b = c[(i + 1) % c.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

Vector3 Centre(const std::vector<Vector3>& c) {
  Vector3 sum(0.0f);
  for (const Vector3& p : c) sum += p;
  return sum / static_cast<float>(c.size());
}

// Corners that meet (a loft narrowing to a point) would only leave slivers.
std::vector<Vector3> WithoutRepeats(const std::vector<Vector3>& corners) {
  std::vector<Vector3> out;
  for (const Vector3& p : corners) {
    if (out.empty() || glm::length(p - out.back()) > kSame) out.push_back(p);
  }
  while (out.size() > 1 && glm::length(out.front() - out.back()) <= kSame) out.pop_back();
  // Neighbours are compared, and the last corner with the first because the outline closes. Fewer
  // than three corners left makes Polygon store nothing.
  return out;
}

}  // namespace

CarBodyMesh::CarBodyMesh(const Vector3& span) : span(span) {}

// `outward` needs no unit length and may be rough: only the sign of its dot product with the
// normal counts.
void CarBodyMesh::Polygon(Layer layer, const std::vector<Vector3>& corners, const Vector3& outward) {
  std::vector<Vector3> c = WithoutRepeats(corners);
  if (c.size() < 3) return;
  Vector3 n = PolygonNormal(c);
  const float area = glm::length(n);
  if (area < kSame) return;
  n /= area;
  if (glm::dot(n, outward) < 0.0f) {
    std::reverse(c.begin(), c.end());
    n = -n;
  }
  // A loft's quads need not be flat; split along the shorter diagonal, which is the same one on a part's
  // left and right, so the two flanks mirror each other exactly.
  if (c.size() == 4 && glm::length(c[1] - c[3]) < glm::length(c[0] - c[2]))
    std::rotate(c.begin(), c.begin() + 1, c.end());
  // After the rotation above, the shorter diagonal runs from c[0] to c[2]. A fan from c[0] cuts
  // along that same line, so n1 and n2 belong to the two triangles that would be drawn.
  if (c.size() == 4) {
    const Vector3 n1 = glm::cross(c[1] - c[0], c[2] - c[0]), n2 = glm::cross(c[2] - c[0], c[3] - c[0]);
    const float l1 = glm::length(n1), l2 = glm::length(n2);
    // A twisted quad: its two halves are lit and culled each by its own plane.
    if (l1 > kSame && l2 > kSame && glm::dot(n1 / l1, n2 / l2) < kFlat) {
      // Each half has three corners, so it skips the quad branch and the recursion stops one level
      // down.
      Polygon(layer, {c[0], c[1], c[2]}, outward);
      Polygon(layer, {c[0], c[2], c[3]}, outward);
      return;
    }
  }
  // Front faces wind so that cross(b - a, c - a) is their normal.
  if (glm::dot(glm::cross(c[1] - c[0], c[2] - c[0]), n) < 0.0f) std::reverse(c.begin() + 1, c.end());
  // A reversal from the second corner on leaves c[0] in place, so the fan still splits a quad
  // along the chosen diagonal.
  layers[layer].push_back({std::move(c), n});
}

// Corner k and corner size - 1 - k mirror each other about r.x. A profile of three corners gives a
// closed loop of six.
std::vector<Vector3> CarBodyMesh::RingCorners(const Ring& r, const Profile& profile) {
  std::vector<Vector3> out;
  out.reserve(profile.size() * 2);
  const float h = r.top - r.bottom;
  for (const Corner& c : profile) out.emplace_back(r.x + c.x * r.halfWidth, r.bottom + c.y * h, r.z);
  for (auto it = profile.rbegin(); it != profile.rend(); ++it)
    out.emplace_back(r.x - it->x * r.halfWidth, r.bottom + it->y * h, r.z);
  return out;
}

// One profile serves all the rings, so they have equal corner counts and corner k of one ring
// joins corner k of the next. The end caps face back and forward, which is right only if the rings
// run from the lowest z to the highest.
void CarBodyMesh::Loft(Layer layer, const std::vector<Ring>& rings, const Profile& profile) {
  if (rings.size() < 2 || profile.empty()) return;
  std::vector<Vector3> prev = RingCorners(rings.front(), profile);
  Polygon(layer, prev, Vec3::back);
  const std::size_t n = prev.size();
  for (std::size_t i = 1; i < rings.size(); ++i) {
    const Ring &a = rings[i - 1], &b = rings[i];
    const std::vector<Vector3> next = RingCorners(b, profile);
    // Out from the axis of this stretch of the loft, which need not be straight.
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t m = (k + 1) % n;
      const std::vector<Vector3> quad = {prev[k], prev[m], next[m], next[k]};
      const Vector3 mid = Centre(quad);
      // Two of the quad's corners come from each ring, so t lands at about one half. Rings with
      // floor and roof at 0 and 1, then 0.2 and 0.6, put the axis at height 0.45.
      const float t =
          std::abs(b.z - a.z) > kSame ? std::clamp((mid.z - a.z) / (b.z - a.z), 0.0f, 1.0f) : 0.5f;
      const Vector3 axis(a.x + (b.x - a.x) * t,
                         (a.bottom + a.top + (b.bottom + b.top - a.bottom - a.top) * t) * 0.5f, mid.z);
      Polygon(layer, quad, mid - axis);
    }
    prev = next;
  }
  Polygon(layer, prev, Vec3::forward);
}

void CarBodyMesh::Extrude(Layer layer, const std::vector<Vector2>& outline, const Vector3& axisU,
                          const Vector3& axisV, const Vector3& axisW, float w0, float w1) {
  if (outline.size() < 3) return;
  std::vector<Vector3> near, far;
  for (const Vector2& p : outline) {
    near.push_back(axisU * p.x + axisV * p.y + axisW * w0);
    far.push_back(axisU * p.x + axisV * p.y + axisW * w1);
  }
  // Facing is judged from this centre, so the outline may be wound either way and w0 may be larger
  // than w1. The outline has to be convex for that to hold on its sides.
  const Vector3 centre = (Centre(near) + Centre(far)) * 0.5f;
  Polygon(layer, near, Centre(near) - centre);
  Polygon(layer, far, Centre(far) - centre);
  for (std::size_t k = 0; k < near.size(); ++k) {
    const std::size_t m = (k + 1) % near.size();
    const std::vector<Vector3> quad = {near[k], near[m], far[m], far[k]};
    const Vector3 mid = Centre(quad);
    // Out from the extrusion's axis through the outline's centre.
    const Vector3 axisPoint = centre + axisW * glm::dot(mid - centre, axisW);
    // The projection that gives axisPoint is correct only when axisW has unit length.
    Polygon(layer, quad, mid - axisPoint);
  }
}

void CarBodyMesh::Box(Layer layer, const Vector3& c, const Vector3& size, float bevel) {
  const float hz = size.z * 0.5f, hy = size.y * 0.5f;
  // Capping the bevel at nine tenths of each half size keeps opposite cuts from meeting. With a
  // height of 0.05 and a bevel of 0.04, b becomes 0.0225.
  const float b = std::min({bevel, hz * 0.9f, hy * 0.9f});
  std::vector<Vector2> outline;
  if (b > 0.0f) {
    outline = {{-hz + b, -hy}, {hz - b, -hy}, {hz, -hy + b}, {hz, hy - b},
               {hz - b, hy},   {-hz + b, hy}, {-hz, hy - b}, {-hz, -hy + b}};
  } else {
    outline = {{-hz, -hy}, {hz, -hy}, {hz, hy}, {-hz, hy}};
  }
  // The outline is in (z, y), as Extrude gets forward and up as its first two axes, so the centre
  // is added in that order.
  for (Vector2& p : outline) p += Vector2(c.z, c.y);
  Extrude(layer, outline, Vec3::forward, Vec3::up, Vec3::right, c.x - size.x * 0.5f, c.x + size.x * 0.5f);
}

// Projects along the normal's largest component, X winning ties over Y and Y over Z. On the right
// flank u is flipped, so it runs the same way for a viewer on either side: with a length of 4, z =
// 1 gives 0.75 on the left and 0.25 on the right.
Vector2 CarBodyMesh::Uv(const Vector3& p, const Vector3& n) const {
  const Vector3 a(std::abs(n.x), std::abs(n.y), std::abs(n.z));
  const float u = p.z / span.z + 0.5f, across = p.x / span.x + 0.5f, up = p.y / span.y;
  if (a.x >= a.y && a.x >= a.z) return {n.x > 0.0f ? 1.0f - u : u, up};
  if (a.y >= a.z) return {u, across};
  return {across, up};
}

namespace {

template <class UvOf>
void Emit(MeshBuilder& b, const std::vector<Vector3>& p, const Vector3& n, const Color& shade, UvOf uv) {
  // Facets share no vertices with each other, since each needs its own normal and texture
  // projection. The fan counts on the builder numbering vertices consecutively, and makes two
  // triangles fewer than there are corners.
  const std::uint32_t first = b.AddVertex(p[0], n, uv(p[0]), shade);
  for (std::size_t i = 1; i < p.size(); ++i) b.AddVertex(p[i], n, uv(p[i]), shade);
  for (std::uint32_t i = 1; i + 1 < p.size(); ++i) b.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace

// A mesh holding only lamps gives null here, and CarDesignKit::Add relies on that to skip the
// part.
std::shared_ptr<Mesh> CarBodyMesh::Build(const char* name) const {
  if (layers[kPaint].empty() && layers[kTrim].empty()) return nullptr;
  MeshBuilder b;
  const Color trim(kTrimShade, kTrimShade, kTrimShade, 1.0f);
  for (Layer l : {kPaint, kTrim}) {
    for (const Facet& f : layers[l])
      Emit(b, f.p, f.n, l == kTrim ? trim : Colors::White, [&](const Vector3& p) { return Uv(p, f.n); });
  }
  return b.Build(name);
}

std::shared_ptr<Mesh> CarBodyMesh::BuildLamps(const char* name) const {
  if (layers[kLamp].empty()) return nullptr;
  MeshBuilder b;
  for (const Facet& f : layers[kLamp])
    Emit(b, f.p, f.n, Colors::White, [](const Vector3&) { return Vector2(0.0f); });
  return b.Build(name);
}

// Corners are turned first and then moved, while normals are only turned. A rigid move keeps the
// winding valid. `part` must be a different mesh, because pushing into a list while walking it
// would invalidate the loop.
void CarBodyMesh::Append(const CarBodyMesh& part, const Vector3& position, const Quaternion& rotation) {
  for (int l = 0; l < kLayerCount; ++l) {
    for (const Facet& f : part.layers[l]) {
      Facet moved{f.p, rotation * f.n};
      for (Vector3& p : moved.p) p = position + rotation * p;
      layers[l].push_back(std::move(moved));
    }
  }
}

}  // namespace hl
