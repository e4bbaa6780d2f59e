#include "content/tracks/TrackMeshes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

namespace hl {

namespace {

constexpr float kMetresPerV = 8.0f;      // the road texture covers 8 m of road
constexpr float kTwistLaneWidth = 1.5f;  // at most, metres, of the lanes across a rolling road
constexpr float kTwistDeg = 0.5f;  // roll between two mesh frames above which the road counts as rolling

struct Edge {
  Vector3 a, b;  // across the face, so that cross(forward, b - a) points out of it
};

// One face running along the frames: two vertices per frame, two triangles per drawn segment.
void FaceStrip(MeshBuilder& mb, const std::vector<TrackFrame>& frames,
               const std::function<Edge(const TrackFrame&)>& edge,
               const std::function<bool(std::size_t)>& drawSegment, float u0, float u1,
               const std::function<Color(const TrackFrame&)>& colour) {
  std::uint32_t prevA = 0, prevB = 0;
  bool havePrev = false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const TrackFrame& f = frames[i];
    Edge e = edge(f);
    Vector3 n = Vec3::Normalized(glm::cross(f.forward, e.b - e.a));
    float v = f.distance / kMetresPerV;
    Color c = colour(f);
    std::uint32_t a = mb.AddVertex(e.a, n, {u0, v}, c);
    std::uint32_t b = mb.AddVertex(e.b, n, {u1, v}, c);
    if (havePrev && drawSegment(i - 1)) {
      mb.AddTriangle(prevA, a, prevB);
      mb.AddTriangle(prevB, a, b);
    }
    prevA = a;
    prevB = b;
    havePrev = true;
  }
}

void AddFlatQuad(MeshBuilder& mb, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                 const Color& col) {
  // a-b-c and c-b-d, front where cross(b - a, c - a) points.
  Vector3 n = Vec3::Normalized(glm::cross(b - a, c - a));
  std::uint32_t ia = mb.AddVertex(a, n, {0, 0}, col), ib = mb.AddVertex(b, n, {0, 1}, col);
  std::uint32_t ic = mb.AddVertex(c, n, {1, 0}, col), id = mb.AddVertex(d, n, {1, 1}, col);
  mb.AddTriangle(ia, ib, ic);
  mb.AddTriangle(ic, ib, id);
}

}  // namespace

void TrackMeshes::AddRoad(MeshBuilder& mb, const std::vector<TrackFrame>& frames, TrackStyle style,
                          const TrackLook& look) {
  auto road = [&](std::size_t i) { return !frames[i].gap; };
  auto tint = [](const TrackFrame& f) { return SurfaceTint(f.surface); };
  auto edgeColour = [&](const TrackFrame&) {
    return style == TrackStyle::Ground ? Colors::White : look.edge;
  };
  FaceStrip(
      mb, frames,
      [](const TrackFrame& f) {
        return Edge{f.pos - f.right * HalfDeck(f), f.pos - f.right * (0.5f * f.width)};
      },
      road, 1.0f, TrackLook::kRoadU, edgeColour);
  // Where the road rolls about its direction every quad is twisted, and the two triangles it is cut into
  // tilt forwards and backwards by about the twist times half the width: a car hovering over them pitches
  // from one to the next and loses its speed. There the surface is cut into narrow lanes, each of which
  // follows the true twist closely. Ground roads only bank gently into their curves.
  auto twisted = [&](std::size_t i) {
    return style == TrackStyle::Sky && std::abs(frames[i + 1].bank - frames[i].bank) > kTwistDeg;
  };
  FaceStrip(
      mb, frames,
      [](const TrackFrame& f) {
        return Edge{f.pos - f.right * (0.5f * f.width), f.pos + f.right * (0.5f * f.width)};
      },
      [&](std::size_t i) { return road(i) && !twisted(i); }, 0.0f, TrackLook::kRoadU, tint);
  float widest = 0.0f;
  for (const TrackFrame& f : frames) widest = std::max(widest, f.width);
  // An even count, so that the centre line, where cars mostly drive, runs along a lane's edge.
  const int lanes = 2 * std::max(1, static_cast<int>(std::ceil(0.5f * widest / kTwistLaneWidth)));
  for (int lane = 0; lane < lanes; ++lane) {
    const float from = static_cast<float>(lane) / lanes, to = static_cast<float>(lane + 1) / lanes;
    FaceStrip(
        mb, frames,
        [&](const TrackFrame& f) {
          return Edge{f.pos + f.right * ((from - 0.5f) * f.width), f.pos + f.right * ((to - 0.5f) * f.width)};
        },
        [&](std::size_t i) { return road(i) && twisted(i); }, from * TrackLook::kRoadU,
        to * TrackLook::kRoadU, tint);
  }
  FaceStrip(
      mb, frames,
      [](const TrackFrame& f) {
        return Edge{f.pos + f.right * (0.5f * f.width), f.pos + f.right * HalfDeck(f)};
      },
      road, TrackLook::kRoadU, 1.0f, edgeColour);
}

void TrackMeshes::AddWalls(MeshBuilder& mb, const std::vector<TrackFrame>& frames, TrackStyle style,
                           const TrackLook& look, float groundY) {
  auto depthBelow = [&](const TrackFrame& f, const Vector3& base) {
    if (style == TrackStyle::Sky) return kSlabDepth;
    return std::max(0.3f, (base.y - groundY + 0.2f) / std::max(0.3f, f.up.y));
  };
  Color col = style == TrackStyle::Ground ? look.wall : look.rail;
  auto colour = [&](const TrackFrame&) { return col; };
  for (int side = -1; side <= 1; side += 2) {
    auto height = [side](const TrackFrame& f) { return side < 0 ? f.wallLeft : f.wallRight; };
    auto draw = [&](std::size_t i) {
      return !frames[i].gap && (height(frames[i]) > 0.05f || height(frames[i + 1]) > 0.05f);
    };
    // Cross-section points from the road outwards, for this side.
    auto at = [&, side](const TrackFrame& f, int which) {
      float h = std::max(0.0f, height(f));
      Vector3 out = f.right * static_cast<float>(side);
      Vector3 innerBottom = f.pos + out * HalfDeck(f) - f.up * 0.1f;
      Vector3 innerTop = innerBottom + f.up * (h + 0.1f);
      Vector3 outerTop = innerTop + out * kWallThickness;
      Vector3 outerBottom = innerBottom + out * kWallThickness - f.up * depthBelow(f, innerBottom);
      Vector3 pts[4] = {innerBottom, innerTop, outerTop, outerBottom};
      return pts[which];
    };
    // Left: outer face upwards, top inwards, inner face downwards. Right: the mirror order.
    int order[3][2] = {{3, 2}, {2, 1}, {1, 0}};
    if (side > 0) {
      int mirrored[3][2] = {{0, 1}, {1, 2}, {2, 3}};
      std::copy(&mirrored[0][0], &mirrored[0][0] + 6, &order[0][0]);
    }
    for (auto& face : order) {
      int from = face[0], to = face[1];
      FaceStrip(
          mb, frames,
          [&](const TrackFrame& f) {
            return Edge{at(f, from), at(f, to)};
          },
          draw, 0.0f, 1.0f, colour);
    }
  }
}

void TrackMeshes::AddUnderside(MeshBuilder& mb, const std::vector<TrackFrame>& frames, const TrackLook& look,
                               float supportEvery, float supportDepth) {
  auto slab = [&](std::size_t i) { return !frames[i].gap; };
  auto colour = [&](const TrackFrame&) { return look.underside; };
  auto corner = [](const TrackFrame& f, float side, bool bottom) {
    return f.pos + f.right * (side * HalfDeck(f)) - f.up * (bottom ? kSlabDepth : 0.0f);
  };
  FaceStrip(
      mb, frames,
      [&](const TrackFrame& f) {
        return Edge{corner(f, 1, false), corner(f, 1, true)};
      },
      slab, 0, 1, colour);
  FaceStrip(
      mb, frames,
      [&](const TrackFrame& f) {
        return Edge{corner(f, 1, true), corner(f, -1, true)};
      },
      slab, 0, 1, colour);
  FaceStrip(
      mb, frames,
      [&](const TrackFrame& f) {
        return Edge{corner(f, -1, true), corner(f, -1, false)};
      },
      slab, 0, 1, colour);
  if (supportEvery <= 0.0f) return;
  float next = supportEvery * 0.5f;
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    const TrackFrame& f = frames[i];
    if (f.distance < next) continue;
    if (f.gap || f.hover || f.up.y < 0.9f) continue;
    next = f.distance + supportEvery;
    Vector3 centre = f.pos - Vec3::up * (kSlabDepth + 0.5f * supportDepth);
    Matrix4 m =
        glm::translate(Matrix4(1.0f), centre) * glm::mat4_cast(Quat::LookRotation(f.forward, Vec3::up));
    AddBox(mb, m, {2.5f, supportDepth, 2.5f}, look.underside * 0.8f + Color(0, 0, 0, 0.2f));
  }
}

void TrackMeshes::AddBox(MeshBuilder& mb, const Matrix4& m, const Vector3& size, const Color& c) {
  const Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
  struct Face {
    Vector3 n, s, t;
  };
  // cross(s, t) = n for every face, so the corners below wind outwards.
  const Face faces[6] = {{X, Y, Z}, {-X, Z, Y}, {Y, Z, X}, {-Y, X, Z}, {Z, X, Y}, {-Z, Y, X}};
  Vector3 half = size * 0.5f;
  glm::mat3 rot(m);
  for (const Face& f : faces) {
    Vector3 centre = f.n * glm::dot(glm::abs(f.n), half);
    Vector3 s = f.s * glm::dot(glm::abs(f.s), half), t = f.t * glm::dot(glm::abs(f.t), half);
    Vector3 corners[4] = {centre - s - t, centre + s - t, centre - s + t, centre + s + t};
    Vector3 n = Vec3::Normalized(rot * f.n);
    std::uint32_t idx[4];
    for (int k = 0; k < 4; ++k)
      idx[k] = mb.AddVertex(Vector3(m * Vector4(corners[k], 1.0f)), n,
                            {k & 1 ? 1.0f : 0.0f, k & 2 ? 1.0f : 0.0f}, c);
    mb.AddTriangle(idx[0], idx[1], idx[2]);
    mb.AddTriangle(idx[2], idx[1], idx[3]);
  }
}

std::shared_ptr<Mesh> TrackMeshes::RampMesh(float length, float height, float width, const Color& top,
                                            const Color& sides) {
  MeshBuilder mb;
  float w = 0.5f * width;
  Vector3 fl{-w, 0, 0}, fr{w, 0, 0}, tl{-w, height, length}, tr{w, height, length};
  Vector3 bl{-w, 0, length}, br{w, 0, length};
  AddFlatQuad(mb, fl, tl, fr, tr, top);    // the slope, facing the car that drives up it
  AddFlatQuad(mb, bl, br, tl, tr, sides);  // the drop at the lip
  Vector3 nl = Vec3::Normalized(glm::cross(bl - fl, tl - fl));
  std::uint32_t a = mb.AddVertex(fl, nl, {0, 0}, sides), b = mb.AddVertex(bl, nl, {1, 0}, sides),
                c = mb.AddVertex(tl, nl, {1, 1}, sides);
  mb.AddTriangle(a, b, c);
  Vector3 nr = Vec3::Normalized(glm::cross(tr - fr, br - fr));
  a = mb.AddVertex(fr, nr, {0, 0}, sides);
  b = mb.AddVertex(tr, nr, {1, 1}, sides);
  c = mb.AddVertex(br, nr, {1, 0}, sides);
  mb.AddTriangle(a, b, c);
  return mb.Build("Ramp");
}

}  // namespace hl
