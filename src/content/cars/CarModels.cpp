#include "content/cars/CarModels.h"

#include <string>

#include "content/GameLayers.h"
#include "content/cars/CarBodyMesh.h"
#include "platform/assets/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatching.h"
#include "progress/CarCustomizer.h"
#include "vehicles/CarShadow.h"

namespace hl {
namespace {

constexpr float kCarMass = 1000.0f;
constexpr float kDecalSize = 0.55f;
constexpr float kDecalLift = 0.012f;  // off the surface, so the decal never fights the paint for depth

GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> mat, const Vector3& position = Vec3::zero,
                 const Quaternion& rotation = Quat::identity) {
  GameObject* part = GameObject::Create(name, parent);
  part->transform().SetLocalPosition(position);
  part->transform().SetLocalRotation(rotation);
  auto* renderer = part->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetMaterial(std::move(mat));
  return part;
}

GameObject* Mount(const char* name, Transform* parent, const Vector3& position = Vec3::zero) {
  GameObject* mount = GameObject::Create(name, parent);
  mount->transform().SetLocalPosition(position);
  return mount;
}

void BuildPaintedParts(const CarBodyShape& s, Transform* body, const std::shared_ptr<Material>& paint) {
  Part("Hull", body, CarBodyMesh::Hull(s), paint);
  const float tail = -s.length / 2.0f;
  if (s.fins == 1) {
    Part("Fin", body, CarBodyMesh::Fin(s), paint, {0.0f, s.height * 0.8f, tail + 0.1f});
  } else if (s.fins == 2) {
    for (float side : {-1.0f, 1.0f}) {
      Part(side < 0 ? "Fin_L" : "Fin_R", body, CarBodyMesh::Fin(s), paint,
           {side * s.width * 0.4f, s.height * 0.75f, tail + 0.1f}, Quat::Euler(0.0f, 0.0f, -side * 12.0f));
    }
  }
  if (s.spoilerHeight > 0.0f)
    Part("Spoiler", body, CarBodyMesh::Spoiler(s), paint, {0.0f, s.height * 0.8f, tail + 0.3f});
  if (s.sidePods) {
    for (float side : {-1.0f, 1.0f}) {
      Part(side < 0 ? "SidePod_L" : "SidePod_R", body, CarBodyMesh::SidePod(s), paint,
           {side * s.width * 0.52f, s.height * 0.45f, -s.length * 0.05f});
    }
  }
}

void BuildDecals(const CarBodyShape& s, Transform* body, CarCustomizer& customizer) {
  auto decal = std::make_shared<Material>(Colors::White);
  decal->name = "Decal";
  decal->transparent = true;
  auto quad = MeshBuilder::Quad(Vector2(kDecalSize));
  // On the hood just behind the nose, and on both flanks.
  const float hoodZ = s.length / 2.0f - s.noseLength - 0.35f;
  const float flankY = s.height * 0.5f, flankX = s.width / 2.0f + kDecalLift;
  const Quaternion up = Quat::FromToRotation(Vec3::back, Vec3::up);
  const Quaternion left = Quat::FromToRotation(Vec3::back, Vec3::left);
  const Quaternion right = Quat::FromToRotation(Vec3::back, Vec3::right);
  customizer.decalPos = {
      &Part("Decal_Hood", body, quad, decal, {0.0f, CarBodyMesh::TopAt(s, hoodZ) + kDecalLift, hoodZ}, up)
           ->transform(),
      &Part("Decal_Left", body, quad, decal, {-flankX, flankY, 0.0f}, left)->transform(),
      &Part("Decal_Right", body, quad, decal, {flankX, flankY, 0.0f}, right)->transform()};
  for (Transform* spot : customizer.decalPos)
    spot->gameObject()->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCasting::Off;
}

void BuildThrusters(const CarBodyShape& s, Transform* body);

void BuildBody(const CarModelEntry& entry, GameObject& root, CarCustomizer& customizer) {
  const CarBodyShape& s = entry.body;
  Transform* point = &Mount(CarModels::kBodyPoint, &root.transform())->transform();
  Transform* visual = &Mount(CarModels::kBody, point)->transform();
  Transform* body = &Mount("Suspension", visual)->transform();
  customizer.car_body = body;

  auto paint = std::make_shared<Material>(entry.car->DefaulColor);
  paint->name = "CarBody_" + entry.car->car_Name;
  paint->mainTexture = entry.car->DefaultTexture;
  paint->glossiness = 0.7f;  // polished: the sun glints on it as the car turns
  customizer.carBody_mat = paint;
  customizer.material = paint;
  BuildPaintedParts(s, body, paint);

  auto glass = std::make_shared<Material>(Color(0.08f, 0.12f, 0.18f, 0.85f));
  glass->name = "Canopy";
  glass->transparent = true;
  Part("Canopy", body, CarBodyMesh::Canopy(s), glass);
  BuildThrusters(s, body);
  BuildDecals(s, body, customizer);
}

// One soft round spot for every glow and shadow of every car.
const std::shared_ptr<Texture>& SoftSpot() {
  static const std::shared_ptr<Texture> spot = Texture::SoftCircle(64);
  return spot;
}

std::shared_ptr<Material> Glow(const Color& c) {
  auto m = std::make_shared<Material>(c, Material::Shader::Unlit);
  m->transparent = true;
  m->doubleSided = true;
  m->mainTexture = SoftSpot();
  return m;
}

// The thrusters' glow at the tail: a soft halo with a hot core in each of two nozzles, seen from behind
// and from the sides. Unlit, so they read in the shade and at night.
void BuildThrusters(const CarBodyShape& s, Transform* body) {
  static const auto halo = Glow({0.35f, 0.75f, 1.0f, 0.55f});
  static const auto core = Glow({0.85f, 0.97f, 1.0f, 0.95f});
  static const auto haloQuad = MeshBuilder::Quad(Vector2(1.0f));
  const float tail = -s.length / 2.0f, y = s.height * 0.45f, size = std::min(s.height * 0.9f, s.width * 0.3f);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 at(side * s.width * 0.24f, y, tail - 0.03f);
    GameObject* h = Part(side < 0 ? "Thruster_L" : "Thruster_R", body, haloQuad, halo, at);
    h->transform().SetLocalScale({size * 1.6f, size * 1.1f, 1.0f});
    GameObject* c = Part("Core", &h->transform(), haloQuad, core, {0.0f, 0.0f, -0.01f});
    c->transform().SetLocalScale({0.45f, 0.6f, 1.0f});
    for (GameObject* g : {h, c}) g->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCasting::Off;
  }
}

// The soft spot under the car (see CarShadow): under the root, not the body, so it does not roll with it.
void BuildShadow(const CarBodyShape& s, GameObject& root) {
  auto dark = std::make_shared<Material>(Color(0.0f, 0.0f, 0.0f, 0.6f), Material::Shader::Unlit);
  dark->name = "CarShadow";
  dark->transparent = true;
  dark->doubleSided = true;
  dark->receiveFog = false;
  dark->mainTexture = SoftSpot();
  static const auto plane = MeshBuilder::Plane(Vector2(1.0f));
  GameObject* spot = Part("Shadow", &root.transform(), plane, dark);
  auto* r = spot->GetComponent<MeshRenderer>();
  r->shadowCastingMode = ShadowCasting::Off;
  r->SetEnabled(false);  // until it has found the ground
  root.AddComponentWith<CarShadow>([&](CarShadow& shadow) {
    shadow.spot = r;
    shadow.footprint = {s.width * 1.3f, s.length * 1.15f};
    shadow.groundMask = GameLayers::kGroundMask;
  });
}

void BuildWheelAnchors(const CarBodyShape& s, GameObject& root, CarCustomizer& customizer) {
  Transform* point = &Mount(CarModels::kWheelsPoint, &root.transform())->transform();
  Transform* wheels = &Mount(CarModels::kWheels, point)->transform();
  const float x = s.width / 2.0f - s.wheelInset, z = s.length / 2.0f - s.wheelInset - s.noseLength * 0.4f;
  const float back = -s.length / 2.0f + s.wheelInset + 0.2f, y = 0.05f;
  customizer.Front_Left = &Mount(CarModels::kFrontLeft, wheels, {-x, y, z})->transform();
  customizer.Front_Right = &Mount(CarModels::kFrontRight, wheels, {x, y, z})->transform();
  customizer.Back_Left = &Mount(CarModels::kBackLeft, wheels, {-x, y, back})->transform();
  customizer.Back_Right = &Mount(CarModels::kBackRight, wheels, {x, y, back})->transform();
}

void BuildPhysics(const CarBodyShape& s, GameObject& root) {
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(kCarMass);
  auto* box = root.AddComponent<BoxCollider>();
  box->SetSize({s.width, s.height, s.length});
  box->SetCenter({0.0f, s.height / 2.0f, 0.0f});
}

}  // namespace

GameObject* CarModels::BuildGhost(const CarModelEntry& entry) {
  GameObject* root = GameObject::Create("Ghost_" + entry.car->car_Name);
  Transform* body = &Mount(kBody, &Mount(kBodyPoint, &root->transform())->transform())->transform();
  auto look = std::make_shared<Material>(Color(0.55f, 0.85f, 1.0f, 0.35f), Material::Shader::Unlit);
  look->name = "Ghost";
  look->transparent = true;
  BuildPaintedParts(entry.body, body, look);
  Part("Canopy", body, CarBodyMesh::Canopy(entry.body), look);
  std::vector<MeshRenderer*> parts;
  root->GetComponentsInChildren(parts);
  for (MeshRenderer* part : parts) part->isStatic = true;
  // One mesh under the root: the ghost moves every step, and one renderer follows it more cheaply than
  // a tree of parts.
  StaticBatching::Combine(root);
  Destroy(root->transform().Find(kBodyPoint)->gameObject());
  std::vector<MeshRenderer*> merged;
  root->GetComponentsInChildren(merged);
  for (MeshRenderer* part : merged) part->shadowCastingMode = ShadowCasting::Off;
  return root;
}

GameObject* CarModels::Build(const CarModelEntry& entry, Transform* parent, const CarPrefabHook& hook) {
  GameObject* root = GameObject::Create("Car_" + entry.car->car_Name, parent);
  auto* customizer = root->AddComponent<CarCustomizer>();
  customizer->car_SO = entry.car.get();
  BuildBody(entry, *root, *customizer);
  BuildWheelAnchors(entry.body, *root, *customizer);
  BuildPhysics(entry.body, *root);
  BuildShadow(entry.body, *root);
  GameObject* failCam = Mount(kFailCam, &root->transform(), {0.0f, 3.0f, -7.5f});
  failCam->transform().SetLocalRotation(Quat::Euler(15.0f, 0.0f, 0.0f));
  failCam->SetActive(false);
  if (hook) hook(*root, entry);
  return root;
}

void CarModels::Register(const CarCatalog& catalog, CarPrefabHook hook) {
  for (const CarModelEntry& entry : catalog.Entries()) {
    const CarModelEntry* car = &entry;
    Assets::Register(entry.model.key, [car, hook](Transform* parent) { return Build(*car, parent, hook); });
  }
}

}  // namespace hl
