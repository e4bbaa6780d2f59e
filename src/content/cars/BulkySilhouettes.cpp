// The bulky bodies: the wide muscle car with its flared arches and big wing, the tall-canopied pod, and
// the boxy heavy hauler.
#include <algorithm>

#include "content/cars/CarDesignKit.h"
#include "content/cars/CarSilhouettes.h"

namespace hl::car_silhouettes {
namespace {

void SidePods(CarDesignKit& kit, float radius, float length, const Vector3& right) {
  if (!kit.shape().sidePods) return;
  CarBodyMesh pod = kit.Mesh();
  CarDesignKit::Pod(pod, radius, length);
  CarDesignKit::Nozzle(pod, {0.0f, 0.0f, -length * 0.5f - 0.01f}, radius * 0.6f, 0.2f);
  for (float side : {-1.0f, 1.0f})
    kit.Add(side < 0 ? "SidePod_L" : "SidePod_R", pod, {side * right.x, right.y, right.z});
}

}  // namespace

// Wide and long: a flat deck over flared arches front and back, pinched at the doors, a blunt nose with a
// grille and four lamps, a scoop on the hood, and a big wing on tall struts with end plates.
CarBodyDesign Muscle(const CarBodyShape& s) {
  CarDesignKit kit(s);
  const float L = s.length, H = s.height, hw = kit.halfWidth(), tail = kit.tail(), nose = kit.nose();
  static const Profile kMuscle = {{0.86f, 0.0f}, {1.0f, 0.34f}, {0.93f, 0.72f}, {0.62f, 1.0f}};
  const std::vector<Ring> hull = {
      {tail, hw * 0.94f, 0.1f, H * 0.92f},
      {tail + 0.2f, hw, 0.02f, H},
      {-L * 0.25f, hw, 0.0f, H},
      {-L * 0.07f, hw * 0.7f, 0.0f, H * 0.9f},
      {L * 0.06f, hw * 0.7f, 0.0f, H * 0.86f},
      {L * 0.24f, hw, 0.0f, H * 0.8f},
      {nose - 0.3f, hw * 0.92f, 0.02f, H * 0.7f},
      {nose, hw * 0.82f, 0.06f, H * 0.5f},
  };
  CarBodyMesh m = kit.Mesh();
  m.Loft(kPaint, hull, kMuscle);
  // The scoop on the hood, its mouth dark.
  const float scoopBack = L * 0.04f, scoopFront = L * 0.2f;
  const float scoopY = std::min(CarDesignKit::TopAt(hull, scoopBack), CarDesignKit::TopAt(hull, scoopFront));
  m.Loft(kPaint,
         {{scoopBack, hw * 0.2f, scoopY - 0.04f, scoopY + 0.06f},
          {scoopFront, hw * 0.24f, scoopY - 0.04f, scoopY + 0.1f}},
         CarDesignKit::Hexagon());
  m.Box(kTrim, {0.0f, scoopY + 0.04f, scoopFront + 0.01f}, {hw * 0.4f, 0.1f, 0.03f});
  m.Box(kTrim, {0.0f, H * 0.27f, nose}, {hw * 0.8f, H * 0.28f, 0.05f});
  for (float x : {0.55f, 0.75f}) {
    for (float side : {-1.0f, 1.0f})
      m.Box(kLamp, {side * hw * x, H * 0.34f, nose - 0.01f}, {hw * 0.16f, H * 0.14f, 0.06f});
  }
  m.Box(kTrim, {0.0f, 0.11f, tail + 0.04f}, {hw * 1.6f, 0.1f, 0.16f});
  const float r = std::min(H * 0.22f, s.width * 0.08f);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 mouth(side * hw * 0.42f, H * 0.36f, tail - 0.01f);
    CarDesignKit::Nozzle(m, mouth, r);
    kit.Thruster(mouth, r);
  }
  kit.Add("Hull", m);

  kit.Canopy(hull, 0.0f, hw * 0.52f, s.canopyOffset - s.canopyLength * 0.5f,
             s.canopyOffset + s.canopyLength * 0.5f, s.canopyHeight, CarDesignKit::Hexagon());
  const float wingZ = tail + 0.38f, deck = CarDesignKit::TopAt(hull, wingZ) - 0.02f;
  const float span = hw * 1.06f, lift = std::max(s.spoilerHeight, 0.2f);
  if (s.spoilerHeight > 0.0f) {
    CarBodyMesh wing = kit.Mesh();
    CarDesignKit::Wing(wing, kPaint, span, 0.6f, lift, 0.0f, 0.09f);
    for (float side : {-1.0f, 1.0f})
      wing.Box(kTrim, {side * span * 0.55f, lift * 0.5f, 0.02f}, {0.06f, lift, 0.24f}, 0.02f);
    kit.Add("Spoiler", wing, {0.0f, deck, wingZ});
  }
  if (s.fins > 0) {
    // The wing's end plates.
    CarBodyMesh plate = kit.Mesh();
    const std::vector<Vector2> outline = {{-0.36f, -0.1f}, {0.32f, -0.04f}, {0.3f, 0.16f}, {-0.36f, 0.2f}};
    plate.Extrude(kPaint, outline, Vec3::forward, Vec3::up, Vec3::right, -0.025f, 0.025f);
    const float y = deck + lift;
    if (s.fins == 1) {
      kit.Add("Fin", plate, {0.0f, y, wingZ});
    } else {
      for (float side : {-1.0f, 1.0f}) kit.Add(side < 0 ? "Fin_L" : "Fin_R", plate, {side * span, y, wingZ});
    }
  }
  SidePods(kit, 0.09f, L * 0.3f, {hw * 0.64f, 0.1f, 0.0f});  // exhausts tucked under the waist
  kit.Spots(hull, kMuscle, L * 0.3f, -L * 0.3f, 0.55f, 0.34f);
  kit.BrakeLamps({hw * 0.62f, H * 0.68f, tail - 0.02f}, {s.width * 0.26f, H * 0.1f, 0.05f});
  return kit.Finish();
}

// Short and round, with a tall bubble of a canopy over most of it and two engine nacelles at the back.
CarBodyDesign Pod(const CarBodyShape& s) {
  CarDesignKit kit(s);
  const float L = s.length, H = s.height, hw = kit.halfWidth(), tail = kit.tail(), nose = kit.nose();
  const Profile& round = CarDesignKit::Rounded();
  // An egg from above and from the side.
  // clang-format off
  const std::vector<Ring> hull = {
      {tail, hw * 0.3f, H * 0.3f, H * 0.62f},
      {-L * 0.375f, hw * 0.66f, H * 0.1f, H * 0.86f},
      {-L * 0.2f, hw * 0.92f, 0.02f, H * 0.97f},
      {0.0f, hw, 0.0f, H},
      {L * 0.2f, hw * 0.92f, 0.02f, H * 0.94f},
      {L * 0.375f, hw * 0.66f, H * 0.1f, H * 0.74f},
      {nose, hw * 0.25f, H * 0.3f, H * 0.46f},
  };
  // clang-format on
  CarBodyMesh m = kit.Mesh();
  m.Loft(kPaint, hull, round);
  m.Box(kTrim, {0.0f, H * 0.12f, L * 0.3f}, {hw * 0.62f, 0.1f, 0.34f}, 0.03f);
  for (float side : {-1.0f, 1.0f}) {
    const float z = L * 0.36f;
    m.Box(kLamp, {side * hw * 0.32f, CarDesignKit::TopAt(hull, z) - 0.04f, z}, {hw * 0.26f, 0.08f, 0.2f});
  }

  // The nacelles stand out of the egg's narrowing tail; they hold the thrusters and the fins.
  const float podR = std::min(H * 0.26f, hw * 0.22f), podLen = L * 0.36f;
  const Vector3 nacelle(hw * 0.62f, H * 0.45f, tail + podLen * 0.5f + 0.1f);
  const float mouthZ = nacelle.z - podLen * 0.5f - 0.01f;
  CarBodyMesh pod = kit.Mesh();
  CarDesignKit::Pod(pod, podR, podLen);
  CarDesignKit::Nozzle(pod, {0.0f, 0.0f, -podLen * 0.5f - 0.01f}, podR * 0.75f, 0.25f);
  for (float side : {-1.0f, 1.0f}) {
    m.Append(pod, {side * nacelle.x, nacelle.y, nacelle.z}, Quat::identity);
    kit.Thruster({side * nacelle.x, nacelle.y, mouthZ - 0.01f}, podR * 0.75f);
  }
  kit.Add("Hull", m);  // the nacelles are one piece with it
  if (s.fins > 0) {
    CarBodyMesh fin = kit.Mesh();
    CarDesignKit::Fin(fin, s.finHeight, podLen * 0.5f);
    const float y = nacelle.y + podR * 0.8f, z = nacelle.z - podLen * 0.3f;
    if (s.fins == 1) {
      kit.Add("Fin", fin, {0.0f, CarDesignKit::TopAt(hull, tail + 0.3f) - 0.02f, tail + 0.3f});
    } else {
      for (float side : {-1.0f, 1.0f})
        kit.Add(side < 0 ? "Fin_L" : "Fin_R", fin, {side * nacelle.x, y, z},
                Quat::Euler(0.0f, 0.0f, -side * 20.0f));
    }
  }
  if (s.spoilerHeight > 0.0f) {
    CarBodyMesh wing = kit.Mesh();
    CarDesignKit::Wing(wing, kPaint, nacelle.x, 0.36f, 0.0f, 0.0f);
    kit.Add("Spoiler", wing, {0.0f, nacelle.y + s.spoilerHeight, nacelle.z - podLen * 0.3f});
  }
  SidePods(kit, podR * 0.5f, L * 0.25f, {hw * 0.88f, H * 0.3f, L * 0.15f});

  // The bubble: near twice as tall as the authored canopy and a third longer, over the middle of the car.
  const float len = std::min(s.canopyLength * 1.3f, L * 0.6f);
  kit.Canopy(hull, 0.0f, hw * 0.66f, s.canopyOffset - len * 0.5f, s.canopyOffset + len * 0.5f,
             s.canopyHeight * 1.8f, round);
  kit.Spots(hull, round, L * 0.27f, L * 0.12f, 0.4f, 0.45f);
  kit.BrakeLamps({hw * 0.12f, H * 0.5f, tail + 0.01f}, {hw * 0.18f, H * 0.08f, 0.05f});
  return kit.Finish();
}

// A box on the road: upright flanks and a flat load deck, a cab with a flat windscreen, a short stepped
// hood with a grille, bumpers, exhaust stacks, fuel tanks on the sides and a light bar on the roof.
CarBodyDesign Hauler(const CarBodyShape& s) {
  CarDesignKit kit(s);
  const float L = s.length, H = s.height, hw = kit.halfWidth(), tail = kit.tail(), nose = kit.nose();
  const Profile& box = CarDesignKit::Boxy();
  const float hood = std::max(s.noseLength, 0.5f);
  const std::vector<Ring> hull = {
      {tail, hw * 0.97f, 0.06f, H * 0.97f},
      {tail + 0.06f, hw, 0.0f, H},
      {nose - hood, hw, 0.0f, H},
      {nose - hood * 0.6f, hw, 0.0f, H * 0.74f},
      {nose - 0.1f, hw * 0.98f, 0.02f, H * 0.66f},
      {nose, hw * 0.95f, 0.06f, H * 0.6f},
  };
  CarBodyMesh m = kit.Mesh();
  m.Loft(kPaint, hull, box);
  m.Box(kTrim, {0.0f, 0.14f, nose + 0.02f}, {s.width * 1.02f, 0.16f, 0.14f}, 0.04f);
  m.Box(kTrim, {0.0f, 0.14f, tail - 0.02f}, {s.width * 1.02f, 0.16f, 0.12f}, 0.04f);
  m.Box(kTrim, {0.0f, H * 0.38f, nose}, {hw * 0.9f, H * 0.3f, 0.05f});
  for (float side : {-1.0f, 1.0f})
    m.Box(kLamp, {side * hw * 0.74f, H * 0.42f, nose - 0.01f}, {hw * 0.28f, H * 0.14f, 0.06f});
  // Ribs across the load deck behind the cab.
  const float cabBack = s.canopyOffset - s.canopyLength * 0.5f;
  for (int i = 0; i < 4; ++i) {
    const float z = tail + 0.25f + (cabBack - tail - 0.5f) * static_cast<float>(i) / 3.0f;
    m.Box(kTrim, {0.0f, H + 0.02f, z}, {s.width * 0.9f, 0.05f, 0.08f});
  }
  const float r = std::min(H * 0.16f, s.width * 0.07f);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 mouth(side * hw * 0.55f, H * 0.55f, tail - 0.01f);
    CarDesignKit::Nozzle(m, mouth, r);
    kit.Thruster(mouth, r);
    CarDesignKit::Stack(m, {side * hw * 0.84f, H - 0.02f, cabBack - 0.12f}, 0.06f, s.canopyHeight * 1.2f);
  }

  // The cab: glass all round under a painted roof, the windscreen raked back.
  const float cabFront = s.canopyOffset + s.canopyLength * 0.5f, ch = s.canopyHeight;
  CarBodyMesh glass = kit.Mesh();
  glass.Loft(kPaint,
             {{cabBack, hw * 0.84f, H - 0.03f, H + ch},
              {cabFront - 0.35f, hw * 0.84f, H - 0.03f, H + ch},
              {cabFront, hw * 0.84f, H - 0.03f, H + 0.1f}},
             box);
  kit.Add("Canopy", glass, Vec3::zero, Quat::identity, true);
  CarBodyMesh& roof = m;  // the roof and its pillars are one piece with the hull
  const float roofLen = cabFront - cabBack - 0.28f;
  roof.Box(kPaint, {0.0f, H + ch + 0.03f, cabBack + roofLen * 0.5f - 0.02f},
           {s.width * 0.88f, 0.07f, roofLen}, 0.03f);
  for (float side : {-1.0f, 1.0f})
    roof.Box(kPaint, {side * hw * 0.84f, H + ch * 0.5f, cabBack + 0.04f}, {0.1f, ch, 0.1f});
  kit.Add("Hull", m);
  if (s.spoilerHeight > 0.0f) {
    // The light bar over the windscreen.
    CarBodyMesh bar = kit.Mesh();
    bar.Box(kPaint, {0.0f, s.spoilerHeight, 0.0f}, {s.width * 0.76f, 0.08f, 0.14f}, 0.02f);
    for (float side : {-1.0f, 1.0f}) {
      bar.Box(kTrim, {side * hw * 0.6f, s.spoilerHeight * 0.5f, 0.0f}, {0.05f, s.spoilerHeight, 0.06f});
      for (float x : {0.15f, 0.45f})
        bar.Box(kLamp, {side * hw * x, s.spoilerHeight, 0.06f}, {hw * 0.18f, 0.06f, 0.04f});
    }
    kit.Add("Spoiler", bar, {0.0f, H + ch + 0.06f, cabFront - 0.45f});
  }
  SidePods(kit, std::min(0.2f, H * 0.25f), L * 0.4f, {hw + 0.05f, H * 0.34f, -L * 0.02f});
  if (s.fins > 0) {
    CarBodyMesh fin = kit.Mesh();
    CarDesignKit::Fin(fin, s.finHeight, 0.5f, 0.06f);
    if (s.fins == 1) {
      kit.Add("Fin", fin, {0.0f, H, tail + 0.1f});
    } else {
      for (float side : {-1.0f, 1.0f})
        kit.Add(side < 0 ? "Fin_L" : "Fin_R", fin, {side * hw * 0.85f, H, tail + 0.1f});
    }
  }
  kit.Spots(hull, box, nose - hood * 0.5f, tail + 0.4f, 0.5f, 0.55f);
  kit.BrakeLamps({hw * 0.82f, H * 0.72f, tail - 0.015f}, {hw * 0.24f, H * 0.14f, 0.05f});
  return kit.Finish();
}

}  // namespace hl::car_silhouettes
