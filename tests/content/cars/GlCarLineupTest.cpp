// The garage's six cars side by side in a 1280x720 window, each on the stock wheel set with a star decal:
// from three quarters ahead, from the side, from behind (as the race shows the opponents) and from above. The
// frames are written to /tmp/hoverline_cars_front.png, _side.png, _back.png and _top.png for a person to look
// at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/TextureLibrary.h"
#include "content/cars/CarModels.h"
#include "content/cars/WheelSetModels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screenshot.h"
#include "platform/window/Window.h"
#include "progress/CarCustomizer.h"
#include "support/TempDataFolder.h"
#include "support/TestWindow.h"

namespace hl {
namespace {

constexpr int kW = 1280, kH = 720;
const Color kBackdrop{0.55f, 0.6f, 0.68f, 1.0f};

struct View {
  const char* file;
  Vector3 camera, lookAt;
  Vector3 (*place)(int i);  // where car i stands, facing +Z
};

// Three across and two deep on the ground; three along and two high in the air for the side view, three
// across and two high for the view from behind, so no car hides another.
Vector3 OnGround(int i) {
  return {static_cast<float>(i % 3 - 1) * 5.5f, 0.0f, static_cast<float>(i / 3) * -7.0f};
}
Vector3 InRows(int i) {
  return {static_cast<float>(i % 3 - 1) * 3.2f, static_cast<float>(1 - i / 3) * 2.4f, 0.0f};
}
Vector3 OnWall(int i) {
  return {0.0f, static_cast<float>(1 - i / 3) * 2.6f, static_cast<float>(i % 3 - 1) * 6.0f};
}

const View kViews[] = {
    {"/tmp/hoverline_cars_front.png", {-11.0f, 8.5f, 12.0f}, {0.0f, 0.2f, -3.5f}, OnGround},
    {"/tmp/hoverline_cars_side.png", {-24.0f, 1.3f, 0.0f}, {0.0f, 1.3f, 0.0f}, OnWall},
    {"/tmp/hoverline_cars_back.png", {0.0f, 2.8f, -19.0f}, {0.0f, 1.2f, 0.0f}, InRows},
    // Looking straight down the lookAt point only gives the height; the picture's top is ahead.
    {"/tmp/hoverline_cars_top.png", {0.0f, 28.0f, -3.5f}, {0.0f, 0.0f, -3.5f}, OnGround},
};

int DifferingPixels(const std::vector<std::uint8_t>& rgba) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const float d = std::abs(rgba[i] / 255.0f - kBackdrop.r) + std::abs(rgba[i + 1] / 255.0f - kBackdrop.g) +
                    std::abs(rgba[i + 2] / 255.0f - kBackdrop.b);
    n += d > 0.08f;
  }
  return n;
}

TEST(GlCarLineup, EveryCarIsDrawnFromEverySide) {
  std::unique_ptr<Window> window = testing::OpenTestWindow("car lineup", kW, kH);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context could be created (SDL_VIDEODRIVER=offscreen)";
  Display::SetSize(kW, kH);
  // After the window, so that the renderer goes before the context it draws with.
  testing::TempDataFolder folder;
  Engine engine;
  CarCatalog catalog;
  auto Frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  };
  auto& renderer = engine.AddSystem<GlRenderer>();
  ASSERT_TRUE(renderer.ok());
  std::string error;
  ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get, &error)) << error;

  RenderSettings::ambientLight = {0.45f, 0.47f, 0.52f, 1.0f};
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetRotation(Quat::Euler(50.0f, 40.0f, 0.0f));
  sun->AddComponent<Light>()->intensity = 0.9f;
  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  auto* camera = eye->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackdrop;
  camera->fieldOfView = 30.0f;

  std::vector<GameObject*> cars;
  for (int i = 0; i < catalog.CarCount(); ++i) {
    GameObject* car = CarModels::Build(*catalog.Entry(i), nullptr);
    auto* customizer = car->GetComponent<CarCustomizer>();
    customizer->SetWheelTransforms(WheelSetModels::Build(0, nullptr));
    // A decal on its spots, as the garage shows one: they share one material.
    customizer->decalPos[0]->gameObject()->GetComponent<MeshRenderer>()->material()->mainTexture =
        TextureLibrary::Get("decal_star");
    cars.push_back(car);
  }
  std::vector<std::uint8_t> empty;
  for (GameObject* car : cars) car->SetActive(false);
  Frames(1);
  ASSERT_TRUE(renderer.ReadPixels(0, 0, kW, kH, empty));
  EXPECT_EQ(DifferingPixels(empty), 0) << "the backdrop alone";
  for (GameObject* car : cars) car->SetActive(true);

  for (const View& view : kViews) {
    SCOPED_TRACE(view.file);
    eye->transform().SetPosition(view.camera);
    if (view.camera.x == view.lookAt.x && view.camera.z == view.lookAt.z)
      eye->transform().SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
    else
      eye->transform().LookAt(view.lookAt);
    std::vector<int> alone;
    // Each car alone first: every one of them shows, in every view.
    for (std::size_t i = 0; i < cars.size(); ++i) {
      for (std::size_t k = 0; k < cars.size(); ++k) cars[k]->SetActive(k == i);
      cars[i]->transform().SetPosition(view.place(static_cast<int>(i)));
      Frames(1);
      std::vector<std::uint8_t> pixels;
      ASSERT_TRUE(renderer.ReadPixels(0, 0, kW, kH, pixels));
      alone.push_back(DifferingPixels(pixels));
      EXPECT_GT(alone.back(), kW * kH / 400) << catalog.Car(static_cast<int>(i))->car_Name << " is drawn";
    }
    for (GameObject* car : cars) car->SetActive(true);
    Frames(1);
    std::vector<std::uint8_t> all;
    ASSERT_TRUE(renderer.ReadPixels(0, 0, kW, kH, all));
    Screenshot::WritePng(view.file, kW, kH, all);
  }
  RenderSettings::Reset();
}

}  // namespace
}  // namespace hl
