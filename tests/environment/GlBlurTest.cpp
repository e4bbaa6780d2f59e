// The blurred menu background drawn with OpenGL into a windowless surface: a sharp black and white edge
// rendered into the blur camera's target comes out softened on screen.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "environment/BlurRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTexture.h"
#include "platform/window/Window.h"
#include "support/TestWindow.h"

namespace hl {
namespace {

constexpr int kW = 160, kH = 120;
constexpr int kEdgeLayer = 8, kShowLayer = 9;

class GlBlurTest : public RenderTest {
 protected:
  static std::unique_ptr<Window> window;

  static void SetUpTestSuite() {
    window = testing::OpenTestWindow("blur test", kW, kH);
  }
  static void TearDownTestSuite() { window.reset(); }

  GlRenderer* renderer = nullptr;
  Camera* blurCamera = nullptr;
  std::shared_ptr<Material> shown;

  void SetUp() override {
    RenderTest::SetUp();
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context could be created (SDL_VIDEODRIVER=offscreen)";
    Display::SetSize(window->width(), window->height());
    Screen::SetSize(window->width(), window->height());
    renderer = &engine.AddSystem<GlRenderer>();
    ASSERT_TRUE(renderer->ok());
    renderer->SetEdgeSmoothingAllowed(false);  // only the blur may soften the edge
  }
  void TearDown() override {
    RenderTest::TearDown();
    Screen::Reset();
  }

  // The blur camera sees a white wall over the left half of its view on black; the screen camera sees
  // only a quad filling its view that shows `material`.
  void Build(Material::Shader shader, float blurSize = 1.0f) {
    GameObject* bc = GameObject::Create("BlurCamera");
    blurCamera = bc->AddComponent<Camera>();
    blurCamera->clearFlags = CameraClearFlags::SolidColor;
    blurCamera->backgroundColor = Colors::Black;
    blurCamera->cullingMask = 1 << kEdgeLayer;
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = kEdgeLayer;
    wall->transform().SetPosition({-5, 0, 5});
    auto* wr = wall->AddComponent<MeshRenderer>();
    wr->mesh = MeshBuilder::Box({10, 10, 0.1f});
    wr->SetMaterial(std::make_shared<Material>(Colors::White, Material::Shader::Unlit));

    GameObject* mc = GameObject::Create("Main Camera");
    mc->tag = "MainCamera";
    auto* cam = mc->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {1, 0, 0, 1};  // red where the quad would fail to cover
    cam->cullingMask = 1 << kShowLayer;
    shown = std::make_shared<Material>(Colors::White, shader);
    shown->doubleSided = true;
    shown->SetFloat("_BlurSize", blurSize);
    const float d = 5.0f, h = 2.0f * d * std::tan(30.0f * Mathf::Deg2Rad);
    GameObject* quad = GameObject::Create("Background");
    quad->layer = kShowLayer;
    quad->transform().SetPosition({0, 0, d});
    auto* qr = quad->AddComponent<MeshRenderer>();
    qr->mesh = MeshBuilder::Quad({h * kW / kH, h});
    qr->SetMaterial(shown);

    GameObject::Create("Blur")->AddComponentWith<BlurRenderer>([&](BlurRenderer& b) {
      b.blurCamera = blurCamera;
      b.blurMaterial = shown;
    });
  }

  // Red channel along the middle row of the screen, or of the blur target.
  std::vector<int> ScreenRow() {
    std::vector<std::uint8_t> px;
    EXPECT_TRUE(renderer->ReadPixels(0, 0, kW, kH, px));
    return Row(px, kW, kH / 2);
  }
  std::vector<int> TargetRow() {
    std::vector<std::uint8_t> px;
    EXPECT_TRUE(renderer->ReadPixels(*blurCamera->targetTexture, px));
    return Row(px, blurCamera->targetTexture->width(), blurCamera->targetTexture->height() / 2);
  }
  static std::vector<int> Row(const std::vector<std::uint8_t>& px, int width, int y) {
    std::vector<int> row;
    for (int x = 0; x < width; ++x)
      row.push_back(
          px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
             4]);
    return row;
  }
  static int Greys(const std::vector<int>& row) {
    int n = 0;
    for (int v : row) n += (v >= 10 && v <= 245) ? 1 : 0;
    return n;
  }
};

std::unique_ptr<Window> GlBlurTest::window;

TEST_F(GlBlurTest, UnblurredTheEdgeStaysSharp) {
  Build(Material::Shader::Unlit);
  engine.Frame(0.02f);
  ASSERT_EQ(blurCamera->targetTexture->width(), kW);
  EXPECT_EQ(Greys(TargetRow()), 0) << "the target holds a hard edge";
  const std::vector<int> row = ScreenRow();
  EXPECT_LE(Greys(row), 2);
  EXPECT_GE(row[10], 250);
  EXPECT_LE(row[kW - 10], 5);
}

TEST_F(GlBlurTest, TheBlurMaterialSoftensTheEdgeIntoAGreyRamp) {
  Build(Material::Shader::Blur);
  engine.Frame(0.02f);
  EXPECT_EQ(Greys(TargetRow()), 0) << "the target itself is sharp; only drawing it blurs";
  const std::vector<int> row = ScreenRow();
  EXPECT_GE(Greys(row), 3) << "a 5x5 Gaussian spreads the step over four pixels";
  for (int x = 1; x < kW; ++x) EXPECT_LE(row[x], row[x - 1] + 1) << "falls from white to black at " << x;
  // Across the step the binomial kernel 1 4 6 4 1 leaves 15/16, 11/16, 5/16 and 1/16 of white.
  int first = 0;
  while (first < kW && row[first] > 245) ++first;
  ASSERT_LE(first + 4, kW);
  const int ramp[4] = {239, 175, 80, 16};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(row[first + i], ramp[i], 4) << "pixel " << i << " of the ramp";
  EXPECT_GE(row[10], 250) << "flat areas keep their brightness: the weights add up to one";
  EXPECT_LE(row[kW - 10], 5);
  std::vector<std::uint8_t> px;
  ASSERT_TRUE(renderer->ReadPixels(0, 0, kW, kH, px));
  // The quad covers the whole view: no red background in the corners.
  const std::size_t bottomRight = (kW - 1) * 4, topLeft = static_cast<std::size_t>(kH - 1) * kW * 4;
  EXPECT_LE(px[bottomRight], 5);
  EXPECT_GE(px[topLeft + 1], 250);
  EXPECT_GE(px[topLeft + 2], 250);
}

TEST_F(GlBlurTest, ALargerBlurSizeReachesFurther) {
  Build(Material::Shader::Blur, 1.0f);
  engine.Frame(0.02f);
  const int narrow = Greys(ScreenRow());
  shown->SetFloat("_BlurSize", 3.0f);
  engine.Frame(0.02f);
  const int wide = Greys(ScreenRow());
  EXPECT_GT(wide, narrow + 3);
}

}  // namespace
}  // namespace hl
