#include "content/StartSequenceBuilder.h"

#include <string>

#include "cameras/CinematicCamera.h"
#include "cameras/StartAnim.h"
#include "content/audio/SoundBank.h"
#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race_screens/KeepClear.h"

namespace hl {

namespace {

// Over the race camera, under the skip button.
constexpr int kLightsOrder = 4;
// The start and finish cameras draw over the race camera while they run.
constexpr float kScriptedCameraDepth = 1.0f;

const Vector2 kTop{0.5f, 1.0f};
const Vector2 kCenter{0.5f, 0.5f};

struct Lamp {
  const char* caption;
  Color lit;
  std::string_view sound;
};

// Red, red, amber, green: the last light is the go.
const Lamp kLamps[4] = {{"3", {0.9f, 0.15f, 0.1f, 1.0f}, sound::kCountdownStep},
                        {"2", {0.9f, 0.15f, 0.1f, 1.0f}, sound::kCountdownStep},
                        {"1", {1.0f, 0.7f, 0.1f, 1.0f}, sound::kCountdownStep},
                        {"GO", {0.2f, 0.85f, 0.3f, 1.0f}, sound::kCountdownGo}};

constexpr float kLampSize = 120.0f;
constexpr float kLampGap = 22.0f;

void BuildLights(GameObject& root, StartAnim& anim) {
  Canvas* canvas = ui::MakeScreenCanvas("StartLights", kLightsOrder, &root.transform());
  const float width = 4 * kLampSize + 3 * kLampGap + 40.0f;
  Image* housing = ui::MakeImage("Housing", canvas->transform(), {kTop, {0, -40}, {width, kLampSize + 40}},
                                 {0.03f, 0.04f, 0.07f, 0.8f}, sprite::kPanel);
  // The small banner shows over the countdown: the lights hang below it.
  housing->gameObject()->AddComponentWith<KeepClear>([](KeepClear& k) {
    k.banners = {BannerType::SmallBannerType};
    k.moves = {KeepClear::Move::Down};
  });
  for (int k = 0; k < 4; ++k) {
    const float x = -width / 2 + 20.0f + kLampSize / 2 + static_cast<float>(k) * (kLampSize + kLampGap);
    ui::Place place{{0.5f, 0.5f}, {x, 0}, {kLampSize, kLampSize}};
    ui::MakeImage("Socket" + std::to_string(k), housing->transform(), place, {0.16f, 0.17f, 0.2f, 1.0f},
                  sprite::kCircle)
        ->type = Image::Type::Simple;
    Image* lamp = ui::MakeImage(std::string("Count") + kLamps[k].caption, housing->transform(), place,
                                kLamps[k].lit, sprite::kCircle);
    lamp->type = Image::Type::Simple;
    Text* label =
        ui::MakeText("Label", lamp->transform(), {kCenter, {0, 0}, {kLampSize, kLampSize}}, kLamps[k].caption,
                     k == 3 ? 46 : 60, Colors::White, TextAnchor::MiddleCenter, true);
    label->wrap = false;
    anim.Count[static_cast<std::size_t>(k)] =
        lamp->gameObject()->AddComponentWith<AudioSource>([&](AudioSource& s) {
          s.playOnAwake = false;
          s.SetClip(SoundBank::Shared().Get(kLamps[k].sound));
        });
    lamp->gameObject()->SetActive(false);
  }
}

// From in front of the car, round its left side, to the chase position behind it.
AnimationClip FlyIn(const char* name, float seconds) {
  AnimationClip clip(name);
  clip.Vec3("", AnimProperty::LocalPosition,
            {{0.0f, Vector3{5.0f, 2.2f, 9.0f}},
             {seconds * 0.35f, Vector3{-7.5f, 2.6f, 3.0f}},
             {seconds * 0.7f, Vector3{-4.5f, 2.8f, -7.0f}},
             {seconds, Vector3{0.0f, 2.6f, -8.5f}}},
            KeyInterpolation::Smooth);
  return clip;
}

void BuildStartCamera(GameObject& root, StartAnim& anim) {
  GameObject* mount = GameObject::Create("Cam_Parent", &root.transform());
  GameObject* cam = GameObject::Create("StartCamera", &mount->transform());
  Camera* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 55.0f;
  camera->farClipPlane = 700.0f;
  camera->depth = kScriptedCameraDepth;
  Animator* animator = cam->AddComponent<Animator>();
  animator->AddClip(FlyIn(anim.flyInClip, 4.0f * anim.stepSeconds));
  animator->SetEnabled(false);
  anim.Cam_Parent = mount;
  anim.Cam = cam;
}

}  // namespace

GameObject* BuildStartSequence() {
  GameObject* root = GameObject::Create("StartSequence");
  auto* anim = root->AddComponent<StartAnim>();
  BuildStartCamera(*root, *anim);
  BuildLights(*root, *anim);
  return root;
}

CinematicCamera* BuildFinishCinematic(GameManager& gm, CinameticEvents_SO* events) {
  GameObject* root = GameObject::Create("CinematicCamera");
  root->SetActive(false);
  // The flight, in the car's frame at the moment it crosses the line: the car coasts on at about 40 units
  // a second of game time, so the camera keeps pace ahead of it, sweeping from its left to its right and
  // rising, until the car is gone a second after the line.
  const Vector3 points[] = {
      {4.0f, 1.6f, 16.0f}, {6.5f, 2.4f, 28.0f}, {3.0f, 3.4f, 40.0f}, {-1.0f, 4.6f, 50.0f}};
  std::vector<CameraPath> paths;
  for (const Vector3& p : points) {
    GameObject* point = GameObject::Create("PathPoint", &root->transform());
    point->transform().SetLocalPosition(p);
    paths.push_back({&point->transform(), 0.0f});
  }
  GameObject* slomo = GameObject::Create("SlomoCamera", &root->transform());
  slomo->transform().SetLocalPosition({-3.0f, 1.2f, 9.0f});
  Camera* camera = slomo->AddComponent<Camera>();
  camera->fieldOfView = 55.0f;
  camera->farClipPlane = 700.0f;
  camera->depth = kScriptedCameraDepth;
  slomo->SetActive(false);

  GameObject* confetti = GameObject::Create("FinishParticles", &root->transform());
  confetti->transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
  auto* burst = confetti->AddComponent<ParticleSystem>();
  burst->shape = ParticleShape::Sphere;
  burst->startColor = {1.0f, 0.85f, 0.2f, 1.0f};
  burst->gravityModifier = 0.4f;
  burst->emission.rateOverTime = 120.0f;
  confetti->SetActive(false);

  auto* cinematic = root->AddComponentWith<CinematicCamera>([&](CinematicCamera& c) {
    c.GM = &gm;
    c.cinameticEvents = events;
    c.FinishParticles = confetti;
    c.slomoCamera = &slomo->transform();
    c.Cam = camera;
    c.cameraPaths = std::move(paths);
    c.CameraMoveTime = 1.4f;
  });
  root->SetActive(true);
  return cinematic;
}

}  // namespace hl
