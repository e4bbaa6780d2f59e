/*
 * Gives the silhouette functions their shared shapes and gathers the results into one design. The
 * static helpers add facets to a mesh the caller owns, while Add turns such a mesh into a part and
 * copies its lamps into a common lamp mesh. The hull's rings are passed back in to seat the canopy
 * and decals on its surface. Finish comes last: it needs the lamps and thrusters recorded before
 * it, and it moves the design out of the kit.
 */
#include "content/cars/CarDesignKit.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

constexpr float kDecalLift = 0.012f;  // off the surface, so the decal never fights the paint for depth

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Starting at 22.5 degrees puts flat sides, not corners, towards the axes. The radius reaches the
// corners, so the flats lie at about 0.92 of it.
std::vector<Vector2> OctagonOutline(float radius) {
  std::vector<Vector2> out;
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    out.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
  }
  return out;
}

}  // namespace

// The profiles are static, so callers may hold on to the returned reference.
const CarDesignKit::Profile& CarDesignKit::Hexagon() {
  static const Profile p = {{0.82f, 0.0f}, {1.0f, 0.42f}, {0.7f, 1.0f}};
  return p;
}
const CarDesignKit::Profile& CarDesignKit::Octagon() {
  // In a ring as tall as it is wide, these shares come out as a nearly regular octagon.
  static const Profile p = {{0.41f, 0.0f}, {1.0f, 0.29f}, {1.0f, 0.71f}, {0.41f, 1.0f}};
  return p;
}
const CarDesignKit::Profile& CarDesignKit::Rounded() {
  static const Profile p = {{0.55f, 0.0f}, {0.9f, 0.2f}, {1.0f, 0.5f}, {0.88f, 0.8f}, {0.5f, 1.0f}};
  return p;
}
const CarDesignKit::Profile& CarDesignKit::Boxy() {
  static const Profile p = {{0.95f, 0.0f}, {1.0f, 0.12f}, {1.0f, 0.86f}, {0.94f, 1.0f}};
  return p;
}

// Mesh() reads s, so s has to be declared before lamps in the class.
CarDesignKit::CarDesignKit(const CarBodyShape& shape) : s(shape), lamps(Mesh()) {}

CarBodyMesh CarDesignKit::Mesh() const { return CarBodyMesh({s.width, s.height, s.length}); }

void CarDesignKit::Add(const char* name, const CarBodyMesh& mesh, const Vector3& position,
                       const Quaternion& rotation, bool glass) {
  // The lamps take the part's placement now, because Finish adds their mesh at the origin without
  // rotation.
  lamps.Append(mesh, position, rotation);
  using Look = CarBodyPart::Look;
  // The look covers the whole mesh, so trim inside a glass part is given the glass look too.
  if (auto built = mesh.Build(name))
    design.parts.push_back({name, built, position, rotation, glass ? Look::Glass : Look::Paint});
}

// The origin is near the back of the foot, and the tip sweeps behind it: a chord of 0.5 gives a
// foot from -0.05 to 0.5 and a top from -0.175 to 0.025.
void CarDesignKit::Fin(CarBodyMesh& m, float height, float chord, float thickness) {
  const float h = std::max(height, 0.05f);
  const std::vector<Vector2> outline = {
      {-chord * 0.1f, 0.0f}, {chord, 0.0f}, {chord * 0.05f, h}, {-chord * 0.35f, h * 0.96f}};
  m.Extrude(CarBodyMesh::kPaint, outline, Vec3::forward, Vec3::up, Vec3::right, -thickness * 0.5f,
            thickness * 0.5f);
  // The lamp is 1.3 times as thick as the fin so that it stands out on both sides.
  m.Box(CarBodyMesh::kLamp, {0.0f, h * 0.97f, -chord * 0.18f}, {thickness * 1.3f, 0.05f, chord * 0.22f});
}

void CarDesignKit::Wing(CarBodyMesh& m, CarBodyMesh::Layer layer, float halfSpan, float chord, float y,
                        float z, float thickness) {
  const float c = chord * 0.5f, t = thickness;
  // Thick and round at the leading edge, thin at the trailing one, the tail kicked up a little.
  const std::vector<Vector2> outline = {{z + c, y + t * 0.45f},
                                        {z + c * 0.75f, y + t},
                                        {z - c, y + t * 0.75f},
                                        {z - c, y + t * 0.35f},
                                        {z + c * 0.6f, y}};
  m.Extrude(layer, outline, Vec3::forward, Vec3::up, Vec3::right, -halfSpan, halfSpan);
}

// `mouth` is the rear end and the nozzle reaches forward from it by `depth`, which must be
// positive to keep the rings in back-to-front order. The loft's rear cap forms the dark mouth.
void CarDesignKit::Nozzle(CarBodyMesh& m, const Vector3& mouth, float radius, float depth) {
  m.Loft(CarBodyMesh::kTrim,
         {{mouth.z, radius * 1.08f, mouth.y - radius * 1.08f, mouth.y + radius * 1.08f, mouth.x},
          {mouth.z + depth, radius, mouth.y - radius, mouth.y + radius, mouth.x}},
         Octagon());
}

void CarDesignKit::Stack(CarBodyMesh& m, const Vector3& base, float radius, float height) {
  std::vector<Vector2> outline = OctagonOutline(radius);
  for (Vector2& p : outline) p += Vector2(base.x, base.z);
  m.Extrude(CarBodyMesh::kTrim, outline, Vec3::right, Vec3::forward, Vec3::up, base.y, base.y + height);
}

// Centred on the origin, so its rear end is at -len / 2. A length of 2 has the full radius from z
// = -0.7 to 0.5 and tapers beyond.
void CarDesignKit::Pod(CarBodyMesh& m, float r, float len) {
  const float h = len * 0.5f;
  m.Loft(CarBodyMesh::kPaint,
         {{-h, r * 0.75f, -r * 0.75f, r * 0.75f},
          {-h * 0.7f, r, -r, r},
          {h * 0.5f, r, -r, r},
          {h, r * 0.4f, -r * 0.4f, r * 0.4f}},
         Octagon());
}

// Needs at least one ring, sorted back to front. A z beyond either end gets the end ring
// unchanged, with that ring's own z. Between tops of 0.5 at z = 0 and 0.9 at z = 2, z = 0.5 gives
// 0.6.
CarDesignKit::Ring CarDesignKit::RingAt(const std::vector<Ring>& rings, float z) {
  if (z <= rings.front().z) return rings.front();
  for (std::size_t i = 1; i < rings.size(); ++i) {
    const Ring &a = rings[i - 1], &b = rings[i];
    if (z > b.z) continue;
    const float t = b.z > a.z ? (z - a.z) / (b.z - a.z) : 0.0f;
    return {z, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.bottom, b.bottom, t), Lerp(a.top, b.top, t),
            Lerp(a.x, b.x, t)};
  }
  return rings.back();
}

float CarDesignKit::TopAt(const std::vector<Ring>& rings, float z) { return RingAt(rings, z).top; }

Vector3 CarDesignKit::FlankAt(const std::vector<Ring>& rings, const Profile& profile, float z) {
  const Ring r = RingAt(rings, z);
  float widest = 0.0f, height = 0.0f;
  int corners = 0;
  for (const CarBodyMesh::Corner& c : profile) widest = std::max(widest, c.x);
  for (const CarBodyMesh::Corner& c : profile) {
    if (c.x < widest - 1e-3f) continue;
    height += c.y;
    ++corners;
  }
  return {r.x + widest * r.halfWidth, r.bottom + height / static_cast<float>(corners) * (r.top - r.bottom),
          z};
}

void CarDesignKit::Canopy(const std::vector<Ring>& hull, float cx, float half, float back, float front,
                          float height, const Profile& profile) {
  const float len = front - back;
  // Sinking the foot 0.03 into the hull leaves no gap under the glass.
  auto seat = [&](float z) { return TopAt(hull, z) - 0.03f; };
  // The middle rings measure their height from the lower end, so a sloping hull does not raise the
  // peak. Seats of 0.57 and 0.47 with a height of 0.4 put it at 0.87.
  const float base = std::min(seat(back), seat(front));
  const float peakZ = back + len * 0.4f;
  std::vector<Ring> rings = {
      {back, half * 0.62f, seat(back), seat(back) + height * 0.5f, cx},
      {back + len * 0.15f, half * 0.9f, seat(back + len * 0.15f), base + height * 0.88f, cx},
      {peakZ, half, seat(peakZ), base + height, cx},
      {back + len * 0.72f, half * 0.85f, seat(back + len * 0.72f), base + height * 0.7f, cx},
      {front, half * 0.3f, seat(front), seat(front) + 0.05f, cx},
  };
  CarBodyMesh m = Mesh();
  m.Loft(CarBodyMesh::kPaint, rings, profile);
  // The frame the glass sits in, at its foot.
  m.Box(CarBodyMesh::kTrim, {cx, seat(back) + 0.04f, back + 0.02f}, {half * 1.3f, 0.1f, 0.08f});
  Add("Canopy", m, Vec3::zero, Quat::identity, true);
}

// Records the position only; the visible nozzle is added separately, and Finish derives the
// exhaust from these entries.
void CarDesignKit::Thruster(const Vector3& mouth, float radius) {
  design.thrusters.push_back({mouth, radius});
}

void CarDesignKit::Spots(const std::vector<Ring>& hull, const Profile& profile, float hoodZ, float flankZ,
                         float hoodSize, float flankSize) {
  const Ring hood = RingAt(hull, hoodZ);
  design.hood = {{hood.x, hood.top + kDecalLift, hoodZ}, Vec3::up, hoodSize};
  const Vector3 flank = FlankAt(hull, profile, flankZ);
  // The left spot negates the right one's x, mirroring it across the car's middle, not the ring's.
  // Both normals point straight sideways even where the hull tapers.
  design.flankRight = {flank + Vector3(kDecalLift, 0.0f, 0.0f), Vec3::right, flankSize};
  design.flankLeft = {{-flank.x - kDecalLift, flank.y, flank.z}, Vec3::left, flankSize};
}

// `right` is expected to have a positive x; index 0 is the left lamp.
void CarDesignKit::BrakeLamps(const Vector3& right, const Vector3& size) {
  design.brakeLamps[0] = {-right.x, right.y, right.z};
  design.brakeLamps[1] = right;
  design.brakeLampSize = size;
}

CarBodyDesign CarDesignKit::Finish() {
  if (auto lit = lamps.BuildLamps("Lamps"))
    design.parts.push_back({"Lamps", lit, Vec3::zero, Quat::identity, CarBodyPart::Look::Lamps});
  // Without thrusters the exhaust keeps its default values.
  if (!design.thrusters.empty()) {
    float y = 0.0f, spread = 0.0f;
    for (const CarNozzle& n : design.thrusters) {
      y += n.position.y;
      spread = std::max(spread, std::abs(n.position.x));
    }
    y /= static_cast<float>(design.thrusters.size());
    design.exhaust = {0.0f, y, tail() - 0.05f};
    // The outermost thruster sets the spread within limits: on a car 2 wide, one at x = 0.6 gives
    // 0.5, and a single central one gives 0.24.
    design.exhaustSpread = std::clamp(spread, s.width * 0.12f, s.width * 0.25f);
  }
  // `design` is a member, so without the move it would be copied. The kit should not be used
  // afterwards.
  return std::move(design);
}

}  // namespace hl
