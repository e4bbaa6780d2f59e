/*
 * Checks that BlurRenderer gives its camera a render target of the screen's size and hands the
 * same texture to the blur material. Each test creates the component with its fields filled in,
 * then runs a frame, because the work happens when the scene starts. Results are read back from
 * the camera, the material and the collected diagnostics. The last test covers the material's blur
 * size alone, without an engine.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "environment/BlurRenderer.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderTexture.h"

namespace hl {
namespace {

class BlurRendererTest : public EngineTest {
 protected:
  Camera* camera = GameObject::Create("BlurCamera")->AddComponent<Camera>();
  std::shared_ptr<Material> material = std::make_shared<Material>(Colors::White, Material::Shader::Blur);

  void SetUp() override { Debug::ClearDiagnostics(); }
  // The screen size is global and one test changes it, so it is put back for whatever runs next.
  void TearDown() override {
    EngineTest::TearDown();
    Screen::Reset();
  }
  BlurRenderer* Make() {
    // The fields are set inside the callback so that they are in place before the component
    // starts.
    return GameObject::Create("Blur")->AddComponentWith<BlurRenderer>([&](BlurRenderer& b) {
      b.blurCamera = camera;
      b.blurMaterial = material;
    });
  }
};

// Stands in for what a renderer keeps on the card for a target, to see it let go.
struct CardCopy : GpuResource {};

TEST_F(BlurRendererTest, MakesAScreenSizedTargetForTheCameraAndTheMaterial) {
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{1280, 720}, Size{800, 1280}, Size{333, 77}}) {
    SCOPED_TRACE(s.w);
    Screen::SetSize(s.w, s.h);
    BlurRenderer* b = Make();
    Frames(1);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width(), s.w);
    EXPECT_EQ(camera->targetTexture->height(), s.h);
    EXPECT_EQ(camera->targetTexture->depth(), 24);
    EXPECT_EQ(camera->targetWidth(), s.w);
    EXPECT_EQ(material->GetTexture("_RenTex"), camera->targetTexture);
    EXPECT_EQ(material->SampledTexture(), camera->targetTexture.get());
    // Removes this renderer and runs a frame before the next size, so that only one is at work on
    // the shared camera and material.
    Destroy(b->gameObject());
    Frames(1);
  }
}

TEST_F(BlurRendererTest, ReleasesTheCamerasOldTargetAndReplacesIt) {
  auto old = std::make_shared<RenderTexture>(64, 64, 16);
  old->gpu().Set(std::make_unique<CardCopy>());
  camera->targetTexture = old;
  Make();
  EXPECT_EQ(camera->targetTexture, old);  // nothing happens before the scene starts
  Frames(1);
  // The test still holds the old target, so the card copy went because it was released, not
  // because the texture was destroyed.
  EXPECT_EQ(old->gpu().Get(), nullptr);
  ASSERT_TRUE(camera->targetTexture);
  EXPECT_NE(camera->targetTexture, old);
  EXPECT_EQ(camera->targetTexture->width(), Screen::width());
  EXPECT_TRUE(Debug::Diagnostics().empty());
}

TEST_F(BlurRendererTest, MissingCameraOrMaterialIsReported) {
  GameObject::Create("NoCamera")->AddComponentWith<BlurRenderer>([&](BlurRenderer& b) {
    b.blurMaterial = material;
  });
  Frames(1);
  EXPECT_EQ(material->GetTexture("_RenTex"), nullptr);
  ASSERT_EQ(Debug::Diagnostics().size(), 1u);
  EXPECT_NE(Debug::Diagnostics()[0].find("blurCamera"), std::string::npos);
  GameObject::Create("NoMaterial")->AddComponentWith<BlurRenderer>([&](BlurRenderer& b) {
    b.blurCamera = camera;
  });
  Frames(1);
  EXPECT_TRUE(camera->targetTexture);  // the camera still draws into its target
  EXPECT_NE(Debug::Diagnostics().back().find("blurMaterial"), std::string::npos);
}

TEST(BlurMaterial, OnlyABlurMaterialBlursAndItsSizeIsKeptSane) {
  Material blur(Colors::White, Material::Shader::Blur), plain(Colors::White, Material::Shader::Unlit);
  EXPECT_FLOAT_EQ(blur.blurSize(), 1.0f);
  EXPECT_FALSE(blur.lit());
  plain.SetFloat("_BlurSize", 3.0f);
  // The value 3 was stored, but a material without the blur shader still reports no blur.
  EXPECT_FLOAT_EQ(plain.blurSize(), 0.0f);
  // Pairs of value set and value read: the size is held between 0 and 16, and NaN falls back to
  // the default of 1.
  const std::pair<float, float> cases[] = {{2.5f, 2.5f}, {-1.0f, 0.0f}, {1e9f, 16.0f}, {NAN, 1.0f}};
  for (auto [set, got] : cases) {
    blur.SetFloat("_BlurSize", set);
    EXPECT_FLOAT_EQ(blur.blurSize(), got) << set;
  }
}

}  // namespace
}  // namespace hl
