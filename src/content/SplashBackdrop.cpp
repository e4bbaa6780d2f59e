#include "content/SplashBackdrop.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace hl {
namespace {

constexpr float kHoverHeight = 1.0f;
constexpr float kCarYaw = 235.0f;  // nose towards the camera's left, three-quarters on
constexpr float kSkyExponent = 0.25f;

// One slice of a lofted shape across its length: half its width at the bottom, the height of its floor
// and its roof. Each slice becomes a six-sided ring; neighbouring rings are joined by flat facets.
struct Slice {
  float z, halfWidth, bottom, top;
};

// Long, low and wide, tapering to a blunt wedge of a nose.
constexpr Slice kHull[] = {{-2.2f, 0.95f, -0.22f, 0.30f},
                           {-1.1f, 1.0f, -0.30f, 0.40f},
                           {0.8f, 0.96f, -0.30f, 0.30f},
                           {2.0f, 0.78f, -0.26f, 0.08f},
                           {2.75f, 0.50f, -0.16f, -0.06f}};
// The bubble over the seat, sunk into the hull's roof.
constexpr Slice kCanopy[] = {{-1.2f, 0.45f, 0.30f, 0.52f},
                             {-0.4f, 0.60f, 0.30f, 0.78f},
                             {0.5f, 0.52f, 0.30f, 0.66f},
                             {1.25f, 0.20f, 0.22f, 0.30f}};

std::array<Vector3, 6> Ring(const Slice& s) {
  const float mid = s.bottom + (s.top - s.bottom) * 0.45f;
  return {Vector3(-s.halfWidth * 0.86f, s.bottom, s.z), Vector3(-s.halfWidth, mid, s.z),
          Vector3(-s.halfWidth * 0.72f, s.top, s.z),    Vector3(s.halfWidth * 0.72f, s.top, s.z),
          Vector3(s.halfWidth, mid, s.z),               Vector3(s.halfWidth * 0.86f, s.bottom, s.z)};
}

// A flat facet of its own vertices, turned to face away from `inside` whichever way it was listed: the
// loft then needs no care for winding.
void Facet(MeshBuilder& b, std::vector<Vector3> corners, const Vector3& inside) {
  Vector3 n = Vec3::Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
  if (glm::dot(n, corners[0] - inside) < 0.0f) {
    std::reverse(corners.begin(), corners.end());
    n = -n;
  }
  const std::uint32_t first = b.AddVertex(corners[0], n);
  for (std::size_t i = 1; i < corners.size(); ++i) b.AddVertex(corners[i], n);
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) b.AddTriangle(first, first + i, first + i + 1);
}

template <std::size_t N>
std::shared_ptr<Mesh> Loft(const Slice (&slices)[N], const char* name) {
  MeshBuilder b;
  Vector3 inside(0.0f);
  for (const Slice& s : slices) inside += Vector3(0, (s.bottom + s.top) * 0.5f, s.z);
  inside /= static_cast<float>(N);
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const auto a = Ring(slices[i]), c = Ring(slices[i + 1]);
    for (std::size_t k = 0; k < 6; ++k) {
      const std::size_t next = (k + 1) % 6;
      Facet(b, {a[k], a[next], c[next], c[k]}, inside);
    }
  }
  const auto tail = Ring(slices[0]), nose = Ring(slices[N - 1]);
  Facet(b, {tail.begin(), tail.end()}, inside);
  Facet(b, {nose.begin(), nose.end()}, inside);
  return b.Build(name);
}

MeshRenderer* AddMesh(const char* name, Transform* parent, const Vector3& localPosition,
                      std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPosition);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->SetMaterial(std::move(material));
  return r;
}

MeshRenderer* AddBox(const char* name, Transform* parent, const Vector3& localPosition, const Vector3& size,
                     std::shared_ptr<Material> material) {
  return AddMesh(name, parent, localPosition, MeshBuilder::Box(size), std::move(material));
}

std::shared_ptr<Material> Unlit(const Color& c, bool transparent = false) {
  auto m = std::make_shared<Material>(c, Material::Shader::Unlit);
  m->transparent = transparent;
  m->doubleSided = transparent;
  m->receiveFog = false;
  return m;
}

// A flat ribbon along +Z from `from`, `length` long: bright at its head, gone at its tail. Lying flat it
// is a trail on the road; standing up it is a streak of air.
std::shared_ptr<Mesh> Ribbon(float length, float width, bool upright, float headAlpha) {
  MeshBuilder b;
  const Vector3 side = upright ? Vector3(0, width * 0.5f, 0) : Vector3(width * 0.5f, 0, 0);
  const Vector3 n = upright ? Vec3::right : Vec3::up;
  const Color head{1, 1, 1, headAlpha}, tail{1, 1, 1, 0};
  const std::uint32_t i = b.AddVertex(-side, n, {0, 0}, head);
  b.AddVertex(side, n, {0, 1}, head);
  b.AddVertex(side + Vector3(0, 0, length), n, {1, 1}, tail);
  b.AddVertex(-side + Vector3(0, 0, length), n, {1, 0}, tail);
  b.AddTriangle(i, i + 1, i + 2);
  b.AddTriangle(i, i + 2, i + 3);
  return b.Build("Streak");
}

void BuildCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform().SetPosition({0, 2.6f, -8.5f});
  go->transform().LookAt(Vector3(0, 0.9f, 0));
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = 50.0f;
  cam->farClipPlane = 400.0f;
  cam->clearFlags = CameraClearFlags::Skybox;
}

void BuildSun() {
  GameObject* go = GameObject::Create("Sun");
  go->transform().SetRotation(Quat::Euler(50.0f, 30.0f, 0.0f));  // high and from behind the camera's left
  auto* sun = go->AddComponent<Light>();
  sun->color = {1.0f, 0.96f, 0.88f, 1};
  sun->intensity = 0.75f;
  // The disc low over the hills, right of the title's centre, in a soft halo.
  GameObject* disc = GameObject::Create("Sun disc");
  AddMesh("Disc", &disc->transform(), {150, 22, 350}, MeshBuilder::Sphere(11.0f, 24, 12), Unlit(SplashLook::kSun));
  AddMesh("Halo", &disc->transform(), {150, 22, 352}, MeshBuilder::Sphere(22.0f, 24, 12),
          Unlit({1.0f, 0.90f, 0.70f, 0.35f}, true));
}

void BuildRoad() {
  GameObject* road = GameObject::Create("Road");
  auto* ground = AddBox("Ground", &road->transform(), {0, -0.05f, 60}, {400, 0.1f, 400},
                        std::make_shared<Material>(SplashLook::kGround));
  ground->isStatic = true;
  auto shoulder = std::make_shared<Material>(SplashLook::kShoulder);
  for (float x : {-105.0f, 105.0f}) AddBox("Shoulder", &road->transform(), {x, 0.0f, 60}, {190, 0.02f, 400}, shoulder);
  auto lines = std::make_shared<Material>(SplashLook::kTrim);
  for (float x : {-4.5f, 4.5f})
    AddBox("Lane line", &road->transform(), {x, 0.01f, 60}, {0.25f, 0.02f, 400}, lines);
  for (float z = 6.0f; z < 260.0f; z += 9.0f)
    AddBox("Centre dash", &road->transform(), {0, 0.01f, z}, {0.18f, 0.02f, 3.5f}, lines);
}

// Two ranges: a pale far one and a darker near one, low at the picture's edges and middle so that the sky
// shows its gradient there, with peaks between.
void BuildHills() {
  struct Peak {
    float x, height, halfBase;
  };
  constexpr Peak kFar[] = {{-230, 16, 70}, {-140, 24, 60}, {-75, 12, 40}, {70, 14, 50}, {160, 26, 70}, {250, 15, 60}};
  constexpr Peak kNear[] = {{-190, 14, 50}, {-110, 10, 45}, {110, 11, 45}, {200, 16, 55}};
  MeshBuilder far, near;
  auto add = [](MeshBuilder& b, const Peak& p, float z) {
    Facet(b, {Vector3(p.x - p.halfBase, 0, z), Vector3(p.x, p.height, z), Vector3(p.x + p.halfBase, 0, z)},
          Vector3(p.x, 0, z + 1));
  };
  for (const Peak& p : kFar) add(far, p, 360.0f);
  for (const Peak& p : kNear) add(near, p, 300.0f);
  GameObject* hills = GameObject::Create("Hills");
  auto farMat = std::make_shared<Material>(SplashLook::kFarHills, Material::Shader::Unlit);
  auto nearMat = std::make_shared<Material>(SplashLook::kHills, Material::Shader::Unlit);
  AddMesh("Far range", &hills->transform(), Vec3::zero, far.Build("Far range"), farMat);
  AddMesh("Near range", &hills->transform(), Vec3::zero, near.Build("Near range"), nearMat);
}

// Thin streaks of rushing air on both sides and above, converging on the road's far point.
void BuildStreaks() {
  struct Streak {
    float x, y, z, length;
  };
  constexpr Streak kStreaks[] = {{-6.5f, 0.6f, 4, 26},  {-5.2f, 2.4f, 10, 34}, {-8.0f, 3.6f, 16, 40},
                                 {-3.6f, 4.8f, 22, 30}, {5.8f, 0.9f, 6, 30},   {7.4f, 2.8f, 12, 36},
                                 {4.6f, 4.2f, 20, 28},  {9.5f, 1.6f, 2, 44},   {-10.5f, 1.2f, 0, 48},
                                 {2.5f, 5.6f, 30, 26},  {-1.8f, 6.2f, 34, 24}};
  GameObject* streaks = GameObject::Create("Speed streaks");
  auto mat = Unlit(SplashLook::kStreak, true);
  for (const Streak& s : kStreaks)
    AddMesh("Streak", &streaks->transform(), {s.x, s.y, s.z}, Ribbon(s.length, 0.07f, true, 0.85f), mat);
}

void BuildCar() {
  GameObject* car = GameObject::Create("Hover car");
  car->transform().SetPosition({0, kHoverHeight, 0});
  car->transform().SetRotation(Quat::Euler(0.0f, kCarYaw, 0.0f));
  Transform* t = &car->transform();
  AddMesh("Hull", t, Vec3::zero, Loft(kHull, "Hull"), std::make_shared<Material>(SplashLook::kCarBody));
  AddMesh("Canopy", t, Vec3::zero, Loft(kCanopy, "Canopy"), std::make_shared<Material>(SplashLook::kCockpit));
  auto trim = std::make_shared<Material>(SplashLook::kTrim);
  AddBox("Stripe", t, {0, 0.405f, -1.6f}, {0.3f, 0.02f, 1.0f}, trim);
  AddBox("Wing", t, {0, 0.86f, -1.95f}, {2.3f, 0.08f, 0.5f}, trim);
  for (float x : {0.7f, -0.7f}) AddBox("Wing strut", t, {x, 0.6f, -1.95f}, {0.1f, 0.45f, 0.22f}, trim);
  auto pods = std::make_shared<Material>(SplashLook::kPods);
  auto glow = Unlit(SplashLook::kGlow);
  for (float x : {1.05f, -1.05f}) {
    AddBox("Pod", t, {x, -0.36f, -0.2f}, {0.3f, 0.22f, 2.6f}, pods);
    AddBox("Thruster", t, {x, -0.36f, -1.52f}, {0.22f, 0.15f, 0.06f}, glow);
    // The thrusters' wake: a fading ribbon out behind each pod.
    GameObject* wake = GameObject::Create("Wake", t);
    wake->transform().SetLocalPosition({x, -0.36f, -1.56f});
    wake->transform().SetLocalRotation(Quat::Euler(0.0f, 180.0f, 0.0f));
    auto* r = wake->AddComponent<MeshRenderer>();
    r->mesh = Ribbon(7.0f, 0.18f, false, 0.9f);
    r->SetMaterial(Unlit({SplashLook::kGlow.r, SplashLook::kGlow.g, SplashLook::kGlow.b, 1}, true));
  }
  // The hover glow on the road beneath it: unlit, so it reads as light rather than paint.
  GameObject* pad = GameObject::Create("Hover glow");
  pad->transform().SetPosition({0, 0.02f, 0});
  pad->transform().SetRotation(Quat::Euler(0.0f, kCarYaw, 0.0f));
  auto* r = pad->AddComponent<MeshRenderer>();
  r->mesh = MeshBuilder::Box({2.4f, 0.02f, 5.0f});
  r->SetMaterial(Unlit(SplashLook::kGlow));
}

}  // namespace

void BuildSplashBackdrop() {
  // A low exponent keeps the deep blue over most of the sky and the sunset's glow on the hills.
  RenderSettings::skybox = Material::Skybox(SplashLook::kSkyTop, SplashLook::kSkyHorizon,
                                            SplashLook::kSkyBottom, kSkyExponent);
  RenderSettings::ambientLight = SplashLook::kAmbient;
  RenderSettings::fog = false;
  BuildCamera();
  BuildSun();
  BuildHills();
  BuildRoad();
  BuildStreaks();
  BuildCar();
}

}  // namespace hl
