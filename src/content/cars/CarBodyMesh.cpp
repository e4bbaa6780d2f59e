#include "content/cars/CarBodyMesh.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace hl {
namespace {

// A cross-section of a tapered solid: half width at the bottom and the top, and the two heights.
struct Section {
  float z, bottomHalf, topHalf, bottom, top;
};

// Adds a quad whose front faces away from `inside`, whatever order the corners come in.
void Face(MeshBuilder& b, const Vector3& inside, const Vector3& p0, const Vector3& p1, const Vector3& p2,
          const Vector3& p3) {
  const Vector3 n = glm::cross(p1 - p0, p2 - p0);
  const Vector3 out = (p0 + p1 + p2 + p3) * 0.25f - inside;
  if (glm::dot(n, out) >= 0.0f)
    b.AddQuad(p0, p1, p2, p3);
  else
    b.AddQuad(p0, p3, p2, p1);
}

std::array<Vector3, 4> Corners(const Section& s, float xShift = 0.0f) {
  return {Vector3(-s.bottomHalf + xShift, s.bottom, s.z), Vector3(-s.topHalf + xShift, s.top, s.z),
          Vector3(s.topHalf + xShift, s.top, s.z), Vector3(s.bottomHalf + xShift, s.bottom, s.z)};
}

// Joins consecutive sections into one closed solid.
void Loft(MeshBuilder& b, const std::vector<Section>& sections, float xShift = 0.0f) {
  Vector3 inside(0.0f);
  for (const Section& s : sections) inside += Vector3(xShift, (s.bottom + s.top) * 0.5f, s.z);
  inside /= static_cast<float>(sections.size());
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    const auto a = Corners(sections[i], xShift), c = Corners(sections[i + 1], xShift);
    for (int k = 0; k < 4; ++k) {
      const int n = (k + 1) % 4;
      Face(b, inside, a[k], a[n], c[n], c[k]);
    }
  }
  const auto first = Corners(sections.front(), xShift), last = Corners(sections.back(), xShift);
  Face(b, inside, first[0], first[1], first[2], first[3]);
  Face(b, inside, last[0], last[1], last[2], last[3]);
}

}  // namespace

float CarBodyMesh::TopAt(const CarBodyShape& s, float z) {
  const float noseStart = s.length / 2.0f - s.noseLength;
  if (z <= noseStart || s.noseLength <= 0.0f) return s.height;
  const float t = std::min((z - noseStart) / s.noseLength, 1.0f);
  return s.height * (1.0f - t * (1.0f - s.noseHeight));
}

// A slice of the hull: a six-sided ring, narrower at the floor and the roof than at the belt line where the
// flanks bulge out, so light runs along the body in bands instead of over four flat sides.
struct Ring {
  float z, halfWidth, bottom, top;
};

std::array<Vector3, 6> RingCorners(const Ring& r) {
  const float belt = r.bottom + (r.top - r.bottom) * 0.42f;
  return {Vector3(-r.halfWidth * 0.82f, r.bottom, r.z),
          Vector3(-r.halfWidth, belt, r.z),
          Vector3(-r.halfWidth * 0.7f, r.top, r.z),
          Vector3(r.halfWidth * 0.7f, r.top, r.z),
          Vector3(r.halfWidth, belt, r.z),
          Vector3(r.halfWidth * 0.82f, r.bottom, r.z)};
}

void LoftRings(MeshBuilder& b, const std::vector<Ring>& rings) {
  Vector3 inside(0.0f);
  for (const Ring& r : rings) inside += Vector3(0.0f, (r.bottom + r.top) * 0.5f, r.z);
  inside /= static_cast<float>(rings.size());
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    const auto a = RingCorners(rings[i]), c = RingCorners(rings[i + 1]);
    for (std::size_t k = 0; k < 6; ++k) {
      const std::size_t n = (k + 1) % 6;
      Face(b, inside, a[k], a[n], c[n], c[k]);
    }
  }
  for (const auto& cap : {RingCorners(rings.front()), RingCorners(rings.back())}) {
    Face(b, inside, cap[0], cap[1], cap[4], cap[5]);
    Face(b, inside, cap[1], cap[2], cap[3], cap[4]);
  }
}

std::shared_ptr<Mesh> CarBodyMesh::Hull(const CarBodyShape& s) {
  const float half = s.width / 2.0f, tail = -s.length / 2.0f, nose = s.length / 2.0f;
  const float noseStart = nose - s.noseLength;
  // A kicked-up tail with a bevelled edge, the full body, then the nose narrowing and falling in two steps.
  std::vector<Ring> rings = {
      {tail, half * 0.86f, 0.12f, s.height * 0.78f},
      {tail + s.length * 0.06f, half * 0.96f, 0.03f, s.height * 0.93f},
      {tail + s.length * 0.3f, half, 0.0f, s.height},
      {noseStart, half * 0.98f, 0.0f, s.height},
  };
  if (s.noseLength > 0.0f) {
    const float tipHalf = half * s.noseWidth;
    for (float t : {0.35f, 0.7f}) {
      const float z = noseStart + s.noseLength * t;
      rings.push_back({z, half + (tipHalf - half) * t, 0.01f + 0.03f * t, TopAt(s, z)});
    }
    rings.push_back({nose, tipHalf, 0.06f, s.height * s.noseHeight});
  }
  MeshBuilder b;
  LoftRings(b, rings);
  return b.Build("Hull");
}

std::shared_ptr<Mesh> CarBodyMesh::Canopy(const CarBodyShape& s) {
  const float half = s.width * 0.28f, back = s.canopyOffset - s.canopyLength / 2.0f;
  const float front = s.canopyOffset + s.canopyLength / 2.0f;
  const float base = std::min(TopAt(s, back), TopAt(s, front)) - 0.02f;
  const float peak = base + s.canopyHeight;
  MeshBuilder b;
  Loft(b, {{back, half, half * 0.5f, base, base + s.canopyHeight * 0.6f},
           {s.canopyOffset - s.canopyLength * 0.1f, half, half * 0.7f, base, peak},
           {front, half * 0.7f, half * 0.2f, base, base + 0.04f}});
  return b.Build("Canopy");
}

std::shared_ptr<Mesh> CarBodyMesh::Fin(const CarBodyShape& s) {
  const float thick = 0.04f, chord = std::max(0.4f, s.length * 0.16f), h = std::max(s.finHeight, 0.05f);
  MeshBuilder b;
  // Swept back: the tip sits behind the root.
  Loft(b, {{-chord * 0.3f, thick, thick * 0.6f, 0.0f, h}, {chord, thick, thick * 0.6f, 0.0f, h * 0.15f}});
  return b.Build("Fin");
}

std::shared_ptr<Mesh> CarBodyMesh::Spoiler(const CarBodyShape& s) {
  const float half = s.width * 0.48f, h = s.spoilerHeight, chord = 0.45f;
  MeshBuilder b;
  Loft(b, {{-chord / 2.0f, half, half, h, h + 0.06f},
           {chord / 2.0f, half * 0.95f, half * 0.95f, h + 0.02f, h + 0.1f}});
  for (float x : {-half * 0.6f, half * 0.6f})
    Loft(b, {{-0.08f, 0.03f, 0.03f, 0.0f, h + 0.02f}, {0.08f, 0.03f, 0.03f, 0.0f, h + 0.02f}}, x);
  return b.Build("Spoiler");
}

std::shared_ptr<Mesh> CarBodyMesh::SidePod(const CarBodyShape& s) {
  const float r = s.height * 0.28f, len = s.length * 0.45f;
  MeshBuilder b;
  Loft(b, {{-len / 2.0f, r * 0.6f, r * 0.5f, -r * 0.6f, r * 0.6f},
           {-len / 4.0f, r, r * 0.8f, -r, r},
           {len / 2.0f, r * 0.8f, r * 0.6f, -r * 0.8f, r * 0.7f}});
  return b.Build("SidePod");
}

}  // namespace hl
