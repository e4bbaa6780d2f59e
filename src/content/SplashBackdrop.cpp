#include "content/SplashBackdrop.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace hl {
namespace {

struct Part {
  Vector3 position;  // in the car's frame, its nose along +Z
  Vector3 size;
  const Color* color;
};

// Long, low and wide: a wedge of body with a bubble cockpit, a rear wing on struts and four hover pods.
constexpr Part kCarParts[] = {
    {{0, 0, 0}, {1.9f, 0.55f, 4.2f}, &SplashLook::kCarBody},
    {{0, -0.08f, 2.45f}, {1.7f, 0.38f, 0.8f}, &SplashLook::kCarBody},
    {{0, 0.48f, -0.25f}, {1.3f, 0.45f, 1.7f}, &SplashLook::kCockpit},
    {{0, 0.285f, 0.0f}, {0.32f, 0.02f, 4.22f}, &SplashLook::kTrim},
    {{0, 0.78f, -1.95f}, {2.2f, 0.1f, 0.55f}, &SplashLook::kTrim},
    {{0.7f, 0.5f, -1.95f}, {0.12f, 0.45f, 0.22f}, &SplashLook::kTrim},
    {{-0.7f, 0.5f, -1.95f}, {0.12f, 0.45f, 0.22f}, &SplashLook::kTrim},
    {{0.95f, -0.35f, 1.35f}, {0.45f, 0.28f, 0.95f}, &SplashLook::kPods},
    {{-0.95f, -0.35f, 1.35f}, {0.45f, 0.28f, 0.95f}, &SplashLook::kPods},
    {{0.95f, -0.35f, -1.35f}, {0.45f, 0.28f, 0.95f}, &SplashLook::kPods},
    {{-0.95f, -0.35f, -1.35f}, {0.45f, 0.28f, 0.95f}, &SplashLook::kPods},
};

constexpr float kHoverHeight = 1.0f;
constexpr float kCarYaw = 235.0f;  // nose towards the camera's left, three-quarters on

MeshRenderer* AddBox(const char* name, Transform* parent, const Vector3& localPosition, const Vector3& size,
                     std::shared_ptr<Material> material) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPosition);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = MeshBuilder::Box(size);
  r->SetMaterial(std::move(material));
  return r;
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
}

void BuildRoad() {
  GameObject* road = GameObject::Create("Road");
  auto* ground = AddBox("Ground", &road->transform(), {0, -0.05f, 60}, {400, 0.1f, 400},
                        std::make_shared<Material>(SplashLook::kGround));
  ground->isStatic = true;
  auto lines = std::make_shared<Material>(SplashLook::kTrim);
  for (float x : {-4.5f, 4.5f})
    AddBox("Lane line", &road->transform(), {x, 0.01f, 60}, {0.25f, 0.02f, 400}, lines);
}

void BuildCar() {
  GameObject* car = GameObject::Create("Hover car");
  car->transform().SetPosition({0, kHoverHeight, 0});
  car->transform().SetRotation(Quat::Euler(0.0f, kCarYaw, 0.0f));
  for (const Part& p : kCarParts)
    AddBox("Car part", &car->transform(), p.position, p.size, std::make_shared<Material>(*p.color));
  // The hover glow on the road beneath it: unlit, so it reads as light rather than paint.
  auto glow = std::make_shared<Material>(SplashLook::kGlow, Material::Shader::Unlit);
  GameObject* pad = GameObject::Create("Hover glow");
  pad->transform().SetPosition({0, 0.02f, 0});
  pad->transform().SetRotation(Quat::Euler(0.0f, kCarYaw, 0.0f));
  auto* r = pad->AddComponent<MeshRenderer>();
  r->mesh = MeshBuilder::Box({2.3f, 0.02f, 4.6f});
  r->SetMaterial(std::move(glow));
}

}  // namespace

void BuildSplashBackdrop() {
  RenderSettings::skybox =
      Material::Skybox(SplashLook::kSkyTop, SplashLook::kSkyHorizon, SplashLook::kSkyBottom);
  RenderSettings::ambientLight = SplashLook::kAmbient;
  RenderSettings::fog = false;
  BuildCamera();
  BuildSun();
  BuildRoad();
  BuildCar();
}

}  // namespace hl
