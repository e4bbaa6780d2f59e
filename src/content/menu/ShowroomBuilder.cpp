#include "content/menu/ShowroomBuilder.h"

#include <array>
#include <cmath>
#include <memory>

#include "cameras/DragMouseOrbit.h"
#include "cameras/MainMenuCameraControl.h"
#include "content/cars/CarModels.h"
#include "platform/assets/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "progress/CarCatalog.h"
#include "vehicles/CarAnimations.h"
#include "vehicles/Car_Animation_Handler.h"

namespace hl {
namespace {

constexpr Color kBackground{0.035f, 0.045f, 0.075f, 1.0f};
constexpr Color kFloor{0.10f, 0.12f, 0.17f, 1.0f};
constexpr Color kTurntable{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Color kRim{0.22f, 0.62f, 1.0f, 1.0f};  // the screens' accent blue
constexpr float kPivotHeight = 0.7f;             // the car's middle, which every camera angle looks at
constexpr float kCarHeight = 0.32f;              // the showroom car floats this far over the turntable
constexpr float kCanopyOpenDegrees = -38.0f;

GameObject* AddMesh(const char* name, Transform* parent, const Vector3& position, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetLocalPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  // Only the car and the turntable throw shadows: the room's walls would darken the floor in patches.
  if (!material->lit()) renderer->shadowCastingMode = ShadowCasting::Off;
  renderer->mesh = std::move(mesh);
  renderer->SetMaterial(std::move(material));
  return object;
}

std::shared_ptr<Material> Unlit(const Color& c, std::shared_ptr<TextureBase> texture = nullptr) {
  auto m = std::make_shared<Material>(c);
  m->shader = Material::Shader::Unlit;
  m->receiveFog = false;
  m->mainTexture = std::move(texture);
  return m;
}

// The backdrop's inside: dark at the floor and the top, a soft band of light at the car's height and thin
// panel seams, so the car stands out against it from every angle.
std::shared_ptr<Texture> BackdropTexture() {
  constexpr int kW = 256, kH = 128;
  auto t = std::make_shared<Texture>(kW, kH, true);
  t->name = "ShowroomBackdrop";
  for (int y = 0; y < kH; ++y) {
    const float v = static_cast<float>(y) / (kH - 1);
    const float band = std::exp(-std::pow((v - 0.30f) / 0.16f, 2.0f));
    for (int x = 0; x < kW; ++x) {
      const bool seam = x % 32 == 0 || y % 32 == 0;
      const float light = 0.05f + 0.22f * band - (seam ? 0.025f : 0.0f);
      t->SetPixel(x, y, Color(light * 0.75f, light * 0.9f, light * 1.35f, 1.0f));
    }
  }
  t->Apply();
  return t;
}

// Concentric rings on the floor that lead the eye to the turntable.
std::shared_ptr<Texture> FloorTexture() {
  constexpr int kSize = 256;
  auto t = std::make_shared<Texture>(kSize, kSize, true);
  t->name = "ShowroomFloor";
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (x + 0.5f) / kSize - 0.5f, dy = (y + 0.5f) / kSize - 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy) * 2.0f;  // 0 centre, 1 edge
      const float ring = std::fmod(r * 9.0f, 1.0f) < 0.06f ? 0.35f : 0.0f;
      const float glow = std::max(0.0f, 1.0f - r * 1.6f) * 0.6f;
      const float k = 0.55f + glow + ring;
      t->SetPixel(x, y, Color(kFloor.r * k * 1.6f, kFloor.g * k * 1.6f, kFloor.b * k * 1.6f, 1.0f));
    }
  }
  t->Apply();
  return t;
}

void BuildLights() {
  RenderSettings::fog = false;
  RenderSettings::ambientLight = {0.42f, 0.45f, 0.55f, 1.0f};
  GameObject* key = GameObject::Create("ShowroomKeyLight");
  // High and in front of the car, a little from the left: the default angle sees its lit side.
  key->transform().SetRotation(Quat::Euler(48.0f, 160.0f, 0.0f));
  auto* light = key->AddComponent<Light>();
  light->color = {1.0f, 0.97f, 0.92f, 1.0f};
  light->intensity = 1.05f;
  light->shadows = LightShadows::Soft;
}

void BuildRoom(Transform* turntableTop) {
  GameObject* room = GameObject::Create("Showroom");
  auto floor = std::make_shared<Material>(Colors::White);
  floor->mainTexture = FloorTexture();
  AddMesh("Floor", &room->transform(), {0.0f, -0.05f, 0.0f}, MeshBuilder::Cylinder(16.0f, 0.1f, 48), floor);
  auto backdrop = Unlit(Colors::White, BackdropTexture());
  backdrop->doubleSided = true;
  backdrop->mainTextureScale = {6.0f, 1.0f};
  // Its bottom cap sits under the floor, not in the floor's plane where the two would fight for depth.
  AddMesh("Backdrop", &room->transform(), {0.0f, 4.8f, 0.0f}, MeshBuilder::Cylinder(16.5f, 10.0f, 48),
          backdrop);
  // Light strips overhead, seen from the low angles as the ceiling of the bay.
  auto strip = Unlit({0.85f, 0.92f, 1.0f, 1.0f});
  for (float z : {-3.0f, 0.0f, 3.0f})
    AddMesh("LightStrip", &room->transform(), {0.0f, 7.5f, z}, MeshBuilder::Box({7.0f, 0.08f, 0.3f}), strip);

  Transform* table = turntableTop->parent();
  AddMesh("TurntableRim", table, {0.0f, 0.05f, 0.0f}, MeshBuilder::Cylinder(3.35f, 0.1f, 64), Unlit(kRim));
  AddMesh("Turntable", table, {0.0f, 0.08f, 0.0f}, MeshBuilder::Cylinder(3.2f, 0.12f, 64),
          std::make_shared<Material>(kTurntable));
}

struct Station {
  MMCamAngles angle;
  const char* name;
  Vector3 position;  // from the pivot, before any orbit
};

// Each category of the customization screen looks at the car from where its change shows best.
constexpr std::array<Station, 5> kStations = {{
    {MMCamAngles::Default, "CamDefault", {-4.3f, 1.2f, 5.6f}},
    {MMCamAngles::Back, "CamBack", {3.6f, 1.4f, -5.6f}},
    {MMCamAngles::LeftSide, "CamLeftSide", {-6.4f, 0.5f, 1.2f}},
    {MMCamAngles::RightSide, "CamRightSide", {6.4f, 0.5f, 1.2f}},
    {MMCamAngles::Up, "CamUp", {-2.2f, 6.8f, 6.2f}},
}};

void BuildCameras(Showroom& room) {
  GameObject* pivot = GameObject::Create("OrbitPivot");
  pivot->transform().SetPosition({0.0f, kPivotHeight, 0.0f});
  room.pivot = &pivot->transform();
  room.orbit = pivot->AddComponentWith<DragMouseOrbit>([&](DragMouseOrbit& orbit) {
    orbit.target = room.carParent;
    // A fling coasts for about half a second; a drag across a quarter of the screen turns the car about
    // half round.
    orbit.distance = 6.0f;
    orbit.xSpeed = 5.0f;
    orbit.ySpeed = 15.0f;
    orbit.smoothTime = 6.0f;
    // Never under the floor nor straight overhead.
    orbit.yMinLimit = -8.0f;
    orbit.yMaxLimit = 35.0f;
  });

  GameObject* control = GameObject::Create("MenuCameraControl");
  room.cam = control->AddComponent<MainMenuCameraControl>();
  room.cam->CamAngles.resize(kStations.size());
  for (const Station& s : kStations) {
    GameObject* station = GameObject::Create(s.name, &pivot->transform());
    station->transform().SetLocalPosition(s.position);
    station->transform().LookAt(pivot->transform().position());
    room.cam->CamAngles[static_cast<std::size_t>(s.angle)] = {s.angle, &station->transform()};
  }

  Transform* home = room.cam->CamAngles[0].Position;
  GameObject* main = GameObject::Create("Main Camera", home);
  main->tag = "MainCamera";
  room.camera = main->AddComponent<Camera>();
  room.camera->fieldOfView = 40.0f;
  room.camera->farClipPlane = 120.0f;
  room.camera->clearFlags = CameraClearFlags::SolidColor;
  room.camera->backgroundColor = kBackground;
  room.cam->MainCam = &main->transform();

  // Draws nothing of the world: it only carries the interface over the showroom's picture.
  GameObject* ui = GameObject::Create("UI Camera", &main->transform());
  room.uiCamera = ui->AddComponent<Camera>();
  room.uiCamera->renderType = CameraRenderType::Overlay;
  room.uiCamera->clearFlags = CameraClearFlags::Depth;
  room.uiCamera->cullingMask = 0;
  room.camera->AddToStack(room.uiCamera);
}

// The canopy swings up about its rear edge: a hinge at that edge carries it, with the part's behaviour
// and a collider of its own so that a tap on the glass finds it.
void HingeCanopy(GameObject& root) {
  Transform* canopy = root.transform().Find(std::string(CarModels::kBodyPoint) + "/" + CarModels::kBody +
                                            "/Suspension/Canopy");
  if (!canopy) return;
  auto* renderer = canopy->gameObject()->GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  const Bounds box = renderer->mesh->bounds();
  GameObject* hinge = GameObject::Create("CanopyHinge", canopy->parent());
  const Vector3 edge{box.center.x, box.min().y, box.min().z};
  hinge->transform().SetLocalPosition(canopy->localPosition() + edge);
  canopy->SetParent(&hinge->transform(), true);
  hinge->tag = "Player";
  hinge->AddComponentWith<CarAnimations>([](CarAnimations& part) {
    part.req_angleAmount = {kCanopyOpenDegrees, 0.0f, 0.0f};
  });
  hinge->AddComponentWith<BoxCollider>([&](BoxCollider& collider) {
    collider.SetSize(box.size());
    collider.SetCenter(box.center - edge);
  });
}

void MakeShowroomCar(GameObject& root) {
  root.tag = "Player";
  // A model on a stand: nothing moves it but the turntable, and only the canopy answers a tap.
  if (auto* body = root.GetComponent<Rigidbody>()) {
    body->useGravity = false;
    body->SetIsKinematic(true);
  }
  if (auto* box = root.GetComponent<BoxCollider>()) box->SetEnabled(false);
  HingeCanopy(root);
}

}  // namespace

std::string ShowroomCarKey(int index) { return "showroom/" + std::to_string(index); }

void RegisterShowroomCars(const CarCatalog& catalog) {
  for (std::size_t i = 0; i < catalog.Entries().size(); ++i) {
    const CarModelEntry* entry = &catalog.Entries()[i];
    Assets::Register(ShowroomCarKey(static_cast<int>(i)), [entry](Transform* parent) {
      return CarModels::Build(*entry, parent,
                              [](GameObject& root, const CarModelEntry&) { MakeShowroomCar(root); });
    });
  }
}

Showroom BuildShowroom() {
  Showroom room;
  BuildLights();
  GameObject* table = GameObject::Create("Turntable");
  GameObject* carParent = GameObject::Create("CarParent", &table->transform());
  carParent->transform().SetLocalPosition({0.0f, kCarHeight, 0.0f});
  room.carParent = &carParent->transform();
  BuildRoom(room.carParent);
  BuildCameras(room);
  GameObject::Create("CarAnimationHandler")->AddComponent<Car_Animation_Handler>();
  return room;
}

}  // namespace hl
