// The sleek bodies: the low wedge, the long needle with its delta wings and tall fins, and the twin-hull
// catamaran.
#include <algorithm>

#include "content/cars/CarDesignKit.h"
#include "content/cars/CarSilhouettes.h"

namespace hl::car_silhouettes {
namespace {

// The authored tail fins: one on the centre line, or a pair at ±x leaning out by `cant` degrees.
void TailFins(CarDesignKit& kit, float x, float y, float z, float cant, float chord,
              float thickness = 0.05f) {
  const CarBodyShape& s = kit.shape();
  if (s.fins <= 0) return;
  CarBodyMesh fin = kit.Mesh();
  CarDesignKit::Fin(fin, s.finHeight, chord, thickness);
  if (s.fins == 1) {
    kit.Add("Fin", fin, {0.0f, y, z});
    return;
  }
  for (float side : {-1.0f, 1.0f})
    kit.Add(side < 0 ? "Fin_L" : "Fin_R", fin, {side * x, y, z}, Quat::Euler(0.0f, 0.0f, -side * cant));
}

const Profile& WedgeProfile() {
  static const Profile p = {{0.9f, 0.0f}, {1.0f, 0.3f}, {0.78f, 1.0f}};
  return p;
}

}  // namespace

// Flat and sharp: the roof falls in one line from the tail to a blade of a nose, the flanks creased.
CarBodyDesign Wedge(const CarBodyShape& s) {
  CarDesignKit kit(s);
  const float L = s.length, H = s.height, hw = kit.halfWidth(), tail = kit.tail(), nose = kit.nose();
  const float noseStart = nose - s.noseLength;
  // From above an arrowhead: full width at the tail, drawn to a point at the nose. From the side a ramp,
  // its tail kicked up over the collider's top.
  const std::vector<Ring> hull = {
      {tail, hw * 0.92f, 0.1f, H * 1.12f},
      {tail + 0.22f, hw, 0.02f, H * 1.18f},
      {-L * 0.1f, hw * 0.93f, 0.0f, H * 0.88f},
      {noseStart, hw * 0.78f, 0.0f, H * 0.6f},
      {nose - s.noseLength * 0.35f, hw * 0.42f, 0.02f, H * 0.3f},
      {nose, hw * 0.1f, 0.05f, 0.08f},
  };
  CarBodyMesh m = kit.Mesh();
  m.Loft(kPaint, hull, WedgeProfile());
  // Intakes cut into both flanks ahead of the rear wheels, a splitter under the nose, the diffuser.
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 flank = CarDesignKit::FlankAt(hull, WedgeProfile(), -L * 0.24f);
    m.Box(kTrim, {side * (flank.x - 0.02f), H * 0.42f, -L * 0.24f}, {0.08f, H * 0.32f, L * 0.16f}, 0.03f);
    const float lampZ = nose - s.noseLength * 0.45f;
    m.Box(kLamp, {side * hw * 0.3f, CarDesignKit::TopAt(hull, lampZ) - 0.01f, lampZ},
          {hw * 0.26f, 0.04f, 0.14f});
  }
  m.Box(kTrim, {0.0f, 0.03f, nose - 0.4f}, {hw * 0.6f, 0.04f, 0.6f});
  m.Box(kTrim, {0.0f, 0.12f, tail + 0.05f}, {hw * 1.5f, 0.1f, 0.16f});
  const float r = std::min(H * 0.26f, s.width * 0.1f);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 mouth(side * s.width * 0.24f, H * 0.5f, tail - 0.01f);
    CarDesignKit::Nozzle(m, mouth, r);
    kit.Thruster(mouth, r);
  }
  kit.Add("Hull", m);

  kit.Canopy(hull, 0.0f, hw * 0.48f, s.canopyOffset - s.canopyLength * 0.5f,
             s.canopyOffset + s.canopyLength * 0.5f, s.canopyHeight, CarDesignKit::Hexagon());
  const float finX = hw * 0.8f, finY = H * 0.95f, finZ = tail + 0.12f;
  TailFins(kit, finX, finY, finZ, 40.0f, std::max(0.5f, L * 0.18f), 0.09f);
  if (s.spoilerHeight > 0.0f) {
    CarBodyMesh wing = kit.Mesh();
    CarDesignKit::Wing(wing, kPaint, finX, 0.5f, s.spoilerHeight, 0.05f);
    if (s.fins < 2) {
      for (float side : {-1.0f, 1.0f})
        wing.Box(kTrim, {side * finX * 0.6f, s.spoilerHeight * 0.5f, 0.05f}, {0.05f, s.spoilerHeight, 0.2f});
    }
    kit.Add("Spoiler", wing, {0.0f, finY, finZ + 0.1f});
  }
  kit.Spots(hull, WedgeProfile(), noseStart - 0.3f, L * 0.02f);
  kit.BrakeLamps({s.width * 0.3f, H * 0.62f, tail - 0.02f}, {s.width * 0.18f, H * 0.12f, 0.05f});
  return kit.Finish();
}

// A slim fuselage drawn out to a needle of a nose, swept delta wings reaching the full width at the back,
// and two tall fins joined by a tail plane.
CarBodyDesign Needle(const CarBodyShape& s) {
  CarDesignKit kit(s);
  const float L = s.length, H = s.height, hw = kit.halfWidth(), tail = kit.tail(), nose = kit.nose();
  const float fw = hw * 0.4f;  // the fuselage's half width
  static const Profile kDiamond = {{0.55f, 0.0f}, {1.0f, 0.42f}, {0.5f, 1.0f}};
  const std::vector<Ring> hull = {
      {tail, fw * 0.72f, 0.1f, H * 0.85f},
      {tail + 0.35f, fw, 0.03f, H},
      {-L * 0.05f, fw, 0.0f, H},
      {L * 0.18f, fw * 0.8f, 0.02f, H * 0.82f},
      {nose - s.noseLength * 0.35f, fw * 0.42f, 0.06f, H * 0.5f},
      {nose, fw * 0.06f, 0.14f, H * 0.24f},
  };
  CarBodyMesh m = kit.Mesh();
  m.Loft(kPaint, hull, kDiamond);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 root = CarDesignKit::FlankAt(hull, kDiamond, -L * 0.02f);
    m.Box(kTrim, {side * (root.x - 0.01f), H * 0.5f, -L * 0.02f}, {0.06f, H * 0.36f, 0.55f}, 0.03f);
  }
  const float r = fw * 0.36f;
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 mouth(side * fw * 0.42f, H * 0.48f, tail - 0.01f);
    CarDesignKit::Nozzle(m, mouth, r);
    kit.Thruster(mouth, r);
  }

  // Both wings, flat under the fuselage's belt, with a pod and a lamp at each tip: one piece with the hull.
  CarBodyMesh& wings = m;
  const float wingY = H * 0.26f;
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<Vector2> outline = {{side * fw * 0.8f, -L * 0.45f},
                                          {side * fw * 0.8f, L * 0.05f},
                                          {side * hw, -L * 0.3f},
                                          {side * hw, -L * 0.47f}};
    wings.Extrude(kPaint, outline, Vec3::right, Vec3::forward, Vec3::up, wingY, wingY + 0.05f);
    wings.Box(kTrim, {side * (hw - 0.04f), wingY + 0.03f, -L * 0.38f}, {0.1f, 0.12f, L * 0.2f}, 0.03f);
    wings.Box(kLamp, {side * (hw - 0.04f), wingY + 0.03f, -L * 0.28f + 0.02f}, {0.07f, 0.07f, 0.06f});
  }
  kit.Add("Hull", m);

  kit.Canopy(hull, 0.0f, fw * 0.85f, s.canopyOffset - s.canopyLength * 0.5f,
             s.canopyOffset + s.canopyLength * 0.5f, s.canopyHeight, CarDesignKit::Rounded());
  const float finX = fw * 0.9f, finY = H * 0.85f, finZ = tail + 0.18f, cant = 12.0f;
  TailFins(kit, finX, finY, finZ, cant, std::max(0.45f, L * 0.16f));
  if (s.spoilerHeight > 0.0f) {
    CarBodyMesh plane = kit.Mesh();
    const float reach = finX + s.spoilerHeight * 0.22f + 0.05f;  // out to where the leaning fins are
    CarDesignKit::Wing(plane, kPaint, reach, 0.38f, s.spoilerHeight, 0.0f, 0.05f);
    kit.Add("Spoiler", plane, {0.0f, finY, finZ});
  }
  kit.Spots(hull, kDiamond, s.canopyOffset + s.canopyLength * 0.5f + 0.3f, L * 0.12f, 0.4f, 0.32f);
  kit.BrakeLamps({fw * 0.55f, H * 0.78f, tail - 0.01f}, {fw * 0.5f, H * 0.1f, 0.05f});
  return kit.Finish();
}

// Two slim hulls along the flanks, pointed and open between them at the front, joined at the back by a
// bridge that carries the cockpit pod.
CarBodyDesign Catamaran(const CarBodyShape& s) {
  CarDesignKit kit(s);
  const float L = s.length, H = s.height, hw = kit.halfWidth(), tail = kit.tail(), nose = kit.nose();
  const float hh = hw * 0.26f, x0 = hw - hh;  // each hull's half width and where its middle is
  static const Profile kHull = {{0.6f, 0.0f}, {1.0f, 0.45f}, {0.62f, 1.0f}};
  auto hullRings = [&](float x) {
    return std::vector<Ring>{{tail, hh * 0.8f, 0.08f, H * 0.82f, x},
                             {tail + 0.3f, hh, 0.0f, H, x},
                             {L * 0.05f, hh, 0.0f, H * 0.95f, x},
                             {nose - s.noseLength * 0.45f, hh * 0.72f, 0.04f, H * 0.62f, x},
                             {nose, hh * 0.12f, 0.12f, H * 0.26f, x}};
  };
  const float r = hh * 0.62f;
  CarBodyMesh m = kit.Mesh();  // both hulls and the bridge: one piece
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<Ring> rings = hullRings(side * x0);
    m.Loft(kPaint, rings, kHull);
    m.Box(kLamp, {side * x0, H * 0.28f, nose - 0.3f}, {hh * 0.45f, 0.06f, 0.2f});
    m.Box(kTrim, {side * x0, 0.02f, -L * 0.1f}, {hh * 1.5f, 0.04f, L * 0.5f});
    const Vector3 mouth(side * x0, H * 0.46f, tail - 0.01f);
    CarDesignKit::Nozzle(m, mouth, r);
    kit.Thruster(mouth, r);
  }

  // The bridge: a thick wing between the hulls, and the pod on it.
  const std::vector<Ring> pod = {
      {tail + 0.3f, hw * 0.2f, H * 0.32f, H * 0.8f},
      {-L * 0.15f, hw * 0.32f, H * 0.26f, H},
      {L * 0.1f, hw * 0.28f, H * 0.3f, H * 0.92f},
      {L * 0.3f, hw * 0.08f, H * 0.42f, H * 0.56f},
  };
  CarBodyMesh& bridge = m;
  bridge.Loft(kPaint, pod, CarDesignKit::Rounded());
  const std::vector<Vector2> deck = {{tail + 0.25f, H * 0.34f},
                                     {L * 0.08f, H * 0.4f},
                                     {L * 0.08f - 0.2f, H * 0.56f},
                                     {tail + 0.4f, H * 0.62f}};
  bridge.Extrude(kPaint, deck, Vec3::forward, Vec3::up, Vec3::right, -x0, x0);
  bridge.Box(kTrim, {0.0f, H * 0.3f, L * 0.08f - 0.05f}, {x0 * 1.6f, 0.05f, 0.12f});
  kit.Add("Hull", m);

  if (s.sidePods) {
    CarBodyMesh intake = kit.Mesh();
    CarDesignKit::Pod(intake, 0.09f, L * 0.22f);
    intake.Box(kTrim, {0.0f, 0.0f, L * 0.11f}, {0.12f, 0.12f, 0.04f});
    for (float side : {-1.0f, 1.0f})
      kit.Add(side < 0 ? "SidePod_L" : "SidePod_R", intake, {side * (hw + 0.03f), H * 0.55f, -L * 0.18f});
  }
  kit.Canopy(pod, 0.0f, hw * 0.24f, s.canopyOffset - s.canopyLength * 0.5f,
             std::min(s.canopyOffset + s.canopyLength * 0.5f, L * 0.22f), s.canopyHeight,
             CarDesignKit::Rounded());
  TailFins(kit, x0, H * 0.8f, tail + 0.32f, 6.0f, std::max(0.4f, L * 0.14f));
  if (s.spoilerHeight > 0.0f) {
    CarBodyMesh wing = kit.Mesh();
    CarDesignKit::Wing(wing, kPaint, x0, 0.4f, s.spoilerHeight, 0.0f);
    kit.Add("Spoiler", wing, {0.0f, H * 0.8f, tail + 0.3f});
  }
  const float flankZ = L * 0.12f;
  kit.Spots(pod, CarDesignKit::Rounded(), L * 0.16f, flankZ, 0.36f, 0.4f);
  kit.BrakeLamps({x0, H * 0.75f, tail - 0.005f}, {hh * 1.1f, H * 0.1f, 0.05f});
  CarBodyDesign design = kit.Finish();
  // The flank decals go on the hulls' outer sides, not on the pod.
  const Vector3 side = CarDesignKit::FlankAt(hullRings(x0), kHull, flankZ);
  design.flankRight.position = {side.x + 0.012f, side.y, flankZ};
  design.flankLeft.position = {-side.x - 0.012f, side.y, flankZ};
  return design;
}

}  // namespace hl::car_silhouettes
