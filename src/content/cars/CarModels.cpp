#include "content/cars/CarModels.h"

#include <string>

#include "content/GameLayers.h"
#include "content/cars/CarBodyDesigns.h"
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

// Head and marker lamps: unlit, so they read in the shade and at night.
const std::shared_ptr<Material>& Lamp() {
  static const std::shared_ptr<Material> lamp = [] {
    auto m = std::make_shared<Material>(Color(1.0f, 0.95f, 0.8f, 1.0f), Material::Shader::Unlit);
    m->name = "CarLamp";
    return m;
  }();
  return lamp;
}

// The body's parts, each drawn with the material of its look.
void BuildParts(const CarBodyDesign& design, Transform* body, const std::shared_ptr<Material>& paint,
                const std::shared_ptr<Material>& glass, const std::shared_ptr<Material>& lamps) {
  using Look = CarBodyPart::Look;
  for (const CarBodyPart& p : design.parts) {
    const auto& mat = p.look == Look::Paint ? paint : (p.look == Look::Glass ? glass : lamps);
    GameObject* part = Part(p.name.c_str(), body, p.mesh, mat, p.position, p.rotation);
    if (p.look == Look::Lamps) part->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCasting::Off;
  }
}

const std::shared_ptr<Mesh>& DecalQuad(float size) {
  static std::vector<std::pair<float, std::shared_ptr<Mesh>>> quads;
  for (const auto& [known, quad] : quads) {
    if (known == size) return quad;
  }
  quads.emplace_back(size, MeshBuilder::Quad(Vector2(size)));
  return quads.back().second;
}

void BuildDecals(const CarBodyDesign& design, Transform* body, CarCustomizer& customizer) {
  auto decal = std::make_shared<Material>(Colors::White);
  decal->name = "Decal";
  decal->transparent = true;
  auto place = [&](const char* name, const CarSurfaceSpot& spot) {
    // The quad faces -Z; turned to face out of the surface.
    return &Part(name, body, DecalQuad(spot.size), decal, spot.position,
                 Quat::FromToRotation(Vec3::back, spot.normal))
                ->transform();
  };
  customizer.decalPos = {place("Decal_Hood", design.hood), place("Decal_Left", design.flankLeft),
                         place("Decal_Right", design.flankRight)};
  for (Transform* spot : customizer.decalPos)
    spot->gameObject()->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCasting::Off;
}

void BuildThrusters(const CarBodyDesign& design, Transform* body);

// Dark tinted glass, opaque: a see-through canopy would be blended over the body behind it, pixel by pixel,
// and the player's own car fills a good part of the screen.
std::shared_ptr<Material> Glass() {
  auto glass = std::make_shared<Material>(Color(0.12f, 0.18f, 0.27f, 1.0f));
  glass->name = "Canopy";
  glass->glossiness = 0.9f;
  return glass;
}

void BuildBody(const CarModelEntry& entry, GameObject& root, CarCustomizer& customizer) {
  const CarBodyDesign& design = CarBodyDesigns::For(entry.body);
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
  BuildParts(design, body, paint, Glass(), Lamp());
  BuildThrusters(design, body);
  BuildDecals(design, body, customizer);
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

// The thrusters' glow in the nozzles' mouths: a soft halo with a hot core, seen from behind and from the
// sides. Unlit, so they read in the shade and at night.
void BuildThrusters(const CarBodyDesign& design, Transform* body) {
  static const auto halo = Glow({0.35f, 0.75f, 1.0f, 0.55f});
  static const auto core = Glow({0.85f, 0.97f, 1.0f, 0.95f});
  static const auto haloQuad = MeshBuilder::Quad(Vector2(1.0f));
  int i = 0;
  for (const CarNozzle& nozzle : design.thrusters) {
    const char* name =
        design.thrusters.size() == 1 ? "Thruster" : (i++ % 2 == 0 ? "Thruster_L" : "Thruster_R");
    GameObject* h = Part(name, body, haloQuad, halo, nozzle.position - Vector3(0.0f, 0.0f, 0.02f));
    h->transform().SetLocalScale(
        {nozzle.radius * 6.5f, nozzle.radius * 5.5f, 1.0f});  // the halo spills past the mouth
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
  BuildParts(CarBodyDesigns::For(entry.body), body, look, look, look);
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
