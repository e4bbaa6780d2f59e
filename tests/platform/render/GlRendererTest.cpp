// Renders small scenes with OpenGL into a windowless (EGL) surface and checks the colours that come out.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkidMarks.h"
#include "platform/window/Window.h"
#include "support/TestWindow.h"

namespace hl {
namespace {

constexpr int kW = 160, kH = 120;

class GlRenderTest : public RenderTest {
 protected:
  static std::unique_ptr<Window> window;

  static void SetUpTestSuite() {
    window = testing::OpenTestWindow("render test", kW, kH);
  }
  static void TearDownTestSuite() { window.reset(); }

  GlRenderer* renderer = nullptr;
  std::vector<std::uint8_t> pixels;

  void SetUp() override {
    RenderTest::SetUp();
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context could be created (SDL_VIDEODRIVER=offscreen)";
    Display::SetSize(window->width(), window->height());
    renderer = &engine.AddSystem<GlRenderer>();
    ASSERT_TRUE(renderer->ok());
    renderer->SetEdgeSmoothingAllowed(false);  // exact colours at edges, as the window has no multisampling
  }

  Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Colors::Black;
    return cam;
  }
  MeshRenderer* MakeBox(Vector3 pos, Vector3 size, std::shared_ptr<Material> m) {
    GameObject* go = GameObject::Create("box");
    go->transform().SetPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = MeshBuilder::Box(size);
    r->SetMaterial(std::move(m));
    return r;
  }
  void Draw() {
    engine.Frame(0.02f);
    ASSERT_TRUE(renderer->ReadPixels(0, 0, Display::width(), Display::height(), pixels));
  }
  // The colour at a screen point (pixels from the bottom-left, as cameras count them).
  Color At(float x, float y) const {
    int ix = std::clamp(static_cast<int>(x), 0, Display::width() - 1);
    int iy = std::clamp(static_cast<int>(y), 0, Display::height() - 1);
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(iy) * static_cast<std::size_t>(Display::width()) +
                 static_cast<std::size_t>(ix)) *
                4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  Color AtWorld(const Camera& cam, Vector3 world) const {
    Vector3 s = cam.WorldToScreenPoint(world);
    return At(s.x, s.y);
  }
};
std::unique_ptr<Window> GlRenderTest::window;

void ExpectColor(const Color& got, const Color& want, float tol, const char* what) {
  EXPECT_NEAR(got.r, want.r, tol) << what;
  EXPECT_NEAR(got.g, want.g, tol) << what;
  EXPECT_NEAR(got.b, want.b, tol) << what;
}

TEST_F(GlRenderTest, LitBoxUnderTheSkyWithTheAxesTheRightWayRound) {
  Camera* cam = MakeCamera();
  cam->clearFlags = CameraClearFlags::Skybox;
  RenderSettings::skybox =
      Material::Skybox({0.1f, 0.3f, 0.9f, 1}, {0.9f, 0.9f, 0.8f, 1}, {0.3f, 0.25f, 0.2f, 1});
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  auto* sun = GameObject::Create("sun")->AddComponent<Light>();
  sun->intensity = 0.6f;  // shines along +Z: straight onto the faces turned to the camera
  MakeBox({0, 0, 5}, {2, 2, 2}, std::make_shared<Material>(Colors::Red));
  MakeBox({3, 0, 10}, {1, 1, 1}, std::make_shared<Material>(Colors::Green, Material::Shader::Unlit));
  MakeBox({0, 3, 10}, {1, 1, 1}, std::make_shared<Material>(Color(0, 0, 1, 1), Material::Shader::Unlit));
  Draw();

  ExpectColor(At(kW / 2.0f, kH / 2.0f), {0.8f, 0, 0, 1}, 2.5f / 255, "box centre: red × (ambient + sun)");
  Vector3 green = cam->WorldToScreenPoint({3, 0, 9.5f});
  EXPECT_GT(green.x, kW / 2.0f);  // +X is to the right
  ExpectColor(At(green.x, green.y), Colors::Green, 2.5f / 255, "box to the right");
  Vector3 blue = cam->WorldToScreenPoint({0, 3, 9.5f});
  EXPECT_GT(blue.y, kH / 2.0f);  // +Y is up
  ExpectColor(At(blue.x, blue.y), {0, 0, 1, 1}, 2.5f / 255, "box above");

  // The sky at the top and bottom edges, as the gradient gives it for those view directions.
  for (float y : {kH - 1.5f, 1.5f}) {
    Vector3 dir = cam->ScreenPointToRay({20.5f, y, 0}).direction;
    ExpectColor(At(20.5f, y), RenderSettings::skybox->SkyColor(dir), 3.0f / 255, "sky");
  }
  EXPECT_GT(At(20, kH - 2).b, At(20, 2).b);  // blue above, earth below

  std::string path = (std::filesystem::temp_directory_path() / "hoverline_render_test.png").string();
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
}

// Only a multisampled window has a depth buffer of its own; the world is drawn straight into it (the
// samples smooth its edges there), with no buffer of its own and no copy.
class GlMultisampledWindowTest : public GlRenderTest {
 protected:
  static void SetUpTestSuite() { window = testing::OpenTestWindow("multisampled test", kW, kH, 4); }
};

TEST_F(GlMultisampledWindowTest, TheWorldIsDrawnStraightIntoTheWindow) {
  if (window->msaaSamples() == 0) GTEST_SKIP() << "no multisampled window on this driver";
  MakeCamera();
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject::Create("sun")->AddComponent<Light>()->intensity = 0.6f;
  MakeBox({0, 0, 5}, {2, 2, 2}, std::make_shared<Material>(Colors::Red));
  Draw();
  EXPECT_EQ(renderer->submittedDrawCalls(), 1) << "the box, and no copy of the world";
  ExpectColor(At(kW / 2.0f, kH / 2.0f), {0.8f, 0, 0, 1}, 2.5f / 255, "box centre: red × (ambient + sun)");
  ExpectColor(At(3, 3), Colors::Black, 1.0f / 255, "background");
}

TEST_F(GlRenderTest, FogTintsDistantSurfacesByEachFormula) {
  Camera* cam = MakeCamera();
  cam->farClipPlane = 1000.0f;
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.5f, 0.5f, 0.5f, 1};
  RenderSettings::fogStartDistance = 10.0f;
  RenderSettings::fogEndDistance = 110.0f;
  RenderSettings::fogDensity = 0.02f;
  auto white = std::make_shared<Material>(Colors::White, Material::Shader::Unlit);
  MakeBox({0, 0, 51}, {2, 2, 2}, white);  // front face 50 away
  auto nearMat = std::make_shared<Material>(Colors::White, Material::Shader::Unlit);
  MakeBox({-3, 0, 9}, {1, 1, 2}, nearMat);  // within the linear fog's start: untouched
  for (FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
    RenderSettings::fogMode = mode;
    Draw();
    float kept = RenderSettings::FogFactor(50.0f);
    float want = 0.5f + 0.5f * kept;
    ExpectColor(At(kW / 2.0f, kH / 2.0f), {want, want, want, 1}, 2.5f / 255, "fogged far box");
    if (mode == FogMode::Linear) {
      ExpectColor(AtWorld(*cam, {-3, 0, 8}), Colors::White, 2.5f / 255, "near box");
    } else {
      EXPECT_LT(AtWorld(*cam, {-3, 0, 8}).r, 1.0f);
      EXPECT_GT(AtWorld(*cam, {-3, 0, 8}).r, At(kW / 2.0f, kH / 2.0f).r);  // nearer is clearer
    }
  }
  white->receiveFog = false;
  Draw();
  ExpectColor(At(kW / 2.0f, kH / 2.0f), Colors::White, 2.5f / 255, "a material that ignores fog");
}

// Each combination of lighting and fog gets a shader of its own, and untextured materials skip the texture
// fetch: a material must look exactly as it does with the plain white texture, in every combination, and
// the renderer counts the draws it makes.
TEST_F(GlRenderTest, EveryShaderVariantMatchesTheWhiteTexturedMaterial) {
  MakeCamera();
  RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1};
  auto* sun = GameObject::Create("sun")->AddComponent<Light>();
  sun->intensity = 0.5f;
  RenderSettings::fogColor = {0.2f, 0.4f, 0.6f, 1};
  RenderSettings::fogStartDistance = 2.0f;
  RenderSettings::fogEndDistance = 40.0f;
  RenderSettings::fogDensity = 0.05f;
  auto material = std::make_shared<Material>(Color(0.9f, 0.5f, 0.2f, 1));
  MakeBox({0, 0, 6}, {2, 2, 2}, material);
  MakeBox({2, 1, 12}, {1, 1, 1}, material);
  struct Case {
    bool fog;
    FogMode mode;
    Material::Shader shader;
  };
  const Case cases[] = {{false, FogMode::Linear, Material::Shader::Lit},
                        {false, FogMode::Linear, Material::Shader::Unlit},
                        {true, FogMode::Linear, Material::Shader::Lit},
                        {true, FogMode::Exponential, Material::Shader::Lit},
                        {true, FogMode::ExponentialSquared, Material::Shader::Unlit}};
  for (const Case& c : cases) {
    RenderSettings::fog = c.fog;
    RenderSettings::fogMode = c.mode;
    material->shader = c.shader;
    material->mainTexture = nullptr;
    Draw();
    EXPECT_EQ(renderer->submittedDrawCalls(), 3) << "the two boxes and the world's copy onto the window";
    const std::vector<std::uint8_t> untextured = pixels;
    EXPECT_GT(At(kW / 2.0f, kH / 2.0f).r, 0.1f);  // the box is there
    material->mainTexture = Texture::White();
    Draw();
    EXPECT_TRUE(untextured == pixels) << "fog " << c.fog << " mode " << static_cast<int>(c.mode) << " lit "
                                      << (c.shader == Material::Shader::Lit);
  }
}

TEST_F(GlRenderTest, RenderTextureCameraDrawsFirstAndItsPictureCanBeShown) {
  auto target = std::make_shared<RenderTexture>(32, 32);
  auto* blurCam = GameObject::Create("blur")->AddComponent<Camera>();
  blurCam->targetTexture = target;
  blurCam->clearFlags = CameraClearFlags::SolidColor;
  blurCam->backgroundColor = {0, 0.6f, 0.2f, 1};
  blurCam->depth = 50;  // still before the screen cameras: targets come first
  Camera* cam = MakeCamera();
  auto show = std::make_shared<Material>(Colors::White, Material::Shader::Unlit);
  show->SetTexture("_RenTex", target);
  MakeBox({0, 0, 5}, {2, 2, 0.1f}, show);
  Draw();
  std::vector<std::uint8_t> rt;
  ASSERT_TRUE(renderer->ReadPixels(*target, rt));
  EXPECT_EQ(rt.size(), 32u * 32u * 4u);
  EXPECT_NEAR(rt[1], 153, 2);
  ExpectColor(At(kW / 2.0f, kH / 2.0f), {0, 0.6f, 0.2f, 1}, 2.5f / 255, "the target shown on screen");
  ExpectColor(At(2, 2), Colors::Black, 1.0f / 255, "screen background");
  (void)cam;
}

TEST_F(GlRenderTest, TransparencyOverlaysAndViewports) {
  Camera* cam = MakeCamera();
  cam->rect = {0, 0, 0.5f, 1};  // the left half only
  MakeBox({0, 0, 6}, {4, 4, 1}, std::make_shared<Material>(Colors::Red, Material::Shader::Unlit));
  auto glass = std::make_shared<Material>(Color(1, 1, 1, 0.5f), Material::Shader::Unlit);
  glass->transparent = true;
  MakeBox({0, 0, 4}, {1, 1, 0.1f}, glass);
  GameObject* uiGo = GameObject::Create("ui");
  auto* ui = uiGo->AddComponent<Camera>();
  ui->renderType = CameraRenderType::Overlay;
  uiGo->layer = 5;
  ui->cullingMask = 1 << 5;
  cam->cullingMask = ~(1 << 5);
  cam->AddToStack(ui);
  ui->rect = cam->rect;
  MeshRenderer* badge = MakeBox({0, 1, 8}, {0.5f, 0.5f, 0.5f},
                                std::make_shared<Material>(Colors::Green, Material::Shader::Unlit));
  badge->gameObject()->layer = 5;  // behind the red box, but the overlay clears depth first
  Draw();
  Vector3 c = cam->WorldToScreenPoint({0, 0, 3.9f});
  EXPECT_NEAR(c.x, kW / 4.0f, 0.5f);
  ExpectColor(At(c.x, c.y), {1, 0.5f, 0.5f, 1}, 3.0f / 255, "half-clear white over red");
  ExpectColor(AtWorld(*ui, {0, 1, 7.75f}), Colors::Green, 2.5f / 255, "overlay camera's object");
  ExpectColor(At(kW * 0.75f, kH / 2.0f), Colors::Black, 1.0f / 255, "outside the viewport");
}

// Matte surfaces are lit and fogged per vertex: on a flat face that gives exactly what the formulas give
// for the face's middle (colour × (ambient + sun × cos), mixed towards the fog colour by distance), for
// every kind of fog, lit or not, textured or not, at every quality.
TEST_F(GlRenderTest, FlatFacesTakeTheLightAndFogOfTheFormulas) {
  Camera* cam = MakeCamera();
  RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1};
  auto* sun = GameObject::Create("sun")->AddComponent<Light>();
  sun->intensity = 0.5f;
  sun->transform().SetRotation(Quat::Euler(30.0f, -40.0f, 0.0f));  // each face of the box lit differently
  RenderSettings::fogColor = {0.2f, 0.4f, 0.6f, 1};
  RenderSettings::fogStartDistance = 2.0f;
  RenderSettings::fogEndDistance = 30.0f;
  RenderSettings::fogDensity = 0.08f;
  const Color paint(0.9f, 0.5f, 0.2f, 1);
  auto material = std::make_shared<Material>(paint);
  MeshRenderer* box = MakeBox({0, 0, 7}, {2, 2, 2}, material);
  box->transform().SetRotation(Quat::Euler(25.0f, 35.0f, 0.0f));  // three faces in view
  // The middles of the faces turned towards the camera, away from the edges a lower resolution softens.
  struct Face {
    Vector3 at, normal;
  };
  std::vector<Face> faces;
  for (Vector3 n : {Vec3::left, Vec3::right, Vec3::up, Vec3::down, Vec3::forward, Vec3::back}) {
    const Face f{box->transform().TransformPoint(n * 0.999f), box->transform().TransformDirection(n)};
    if (glm::dot(f.normal, glm::normalize(cam->transform().position() - f.at)) > 0.3f) faces.push_back(f);
  }
  ASSERT_GE(faces.size(), 2u);
  struct Case {
    bool fog;
    FogMode mode;
    Material::Shader shader;
    bool textured;
  };
  const Case cases[] = {{false, FogMode::Linear, Material::Shader::Lit, false},
                        {true, FogMode::Linear, Material::Shader::Lit, true},
                        {true, FogMode::Exponential, Material::Shader::Lit, false},
                        {true, FogMode::ExponentialSquared, Material::Shader::Unlit, true}};
  for (const Case& c : cases) {
    RenderSettings::fog = c.fog;
    RenderSettings::fogMode = c.mode;
    material->shader = c.shader;
    material->mainTexture = c.textured ? Texture::White() : nullptr;
    for (int level : {2, 1, 0}) {
      QualitySettings::SetQualityLevel(level);
      Draw();
      for (const Face& f : faces) {
        Color want = paint;
        if (c.shader == Material::Shader::Lit) {
          const float cosine = std::max(glm::dot(f.normal, -glm::normalize(sun->direction())), 0.0f);
          for (int k = 0; k < 3; ++k) want[k] *= 0.3f + 0.5f * cosine;
        }
        if (c.fog) {
          const float kept = RenderSettings::FogFactor(glm::length(f.at - cam->transform().position()));
          for (int k = 0; k < 3; ++k)
            want[k] = RenderSettings::fogColor[k] + (want[k] - RenderSettings::fogColor[k]) * kept;
        }
        ExpectColor(AtWorld(*cam, f.at), want, 3.0f / 255, QualitySettings::Current().name);
      }
    }
  }
}

// Low draws the world into a smaller buffer and stretches it over the window: the picture must still
// cover the whole window, in the same place, at every quality.
TEST_F(GlRenderTest, EveryQualityFillsTheWholeWindowWithTheSamePicture) {
  renderer->SetEdgeSmoothingAllowed(true);
  Camera* cam = MakeCamera();
  cam->backgroundColor = {0, 0, 1, 1};
  MakeBox({0, 0, 5}, {2, 2, 2}, std::make_shared<Material>(Colors::Red, Material::Shader::Unlit));
  for (int level : {2, 1, 0}) {
    QualitySettings::SetQualityLevel(level);
    Draw();
    const char* name = QualitySettings::Current().name;
    ExpectColor(At(kW / 2.0f, kH / 2.0f), Colors::Red, 2.0f / 255, name);
    for (Vector2 corner : {Vector2(0.5f, 0.5f), Vector2(kW - 0.5f, 0.5f), Vector2(0.5f, kH - 0.5f),
                           Vector2(kW - 0.5f, kH - 0.5f)})
      ExpectColor(At(corner.x, corner.y), {0, 0, 1, 1}, 2.0f / 255, name);
    const Vector3 edge = cam->WorldToScreenPoint({1.0f, 0.0f, 4.0f});  // the box's right edge
    ExpectColor(At(edge.x - 3.0f, edge.y), Colors::Red, 2.0f / 255, name);
    ExpectColor(At(edge.x + 3.0f, edge.y), {0, 0, 1, 1}, 2.0f / 255, name);
  }
}

// High smooths the world's edges in a pass over the finished picture: a tilted box's staircase gains
// in-between colours, while flat areas away from any edge keep their exact colour.
TEST_F(GlRenderTest, HighSmoothsEdgesAndLeavesFlatAreasAlone) {
  Camera* cam = MakeCamera();
  cam->backgroundColor = {0, 0, 1, 1};
  MeshRenderer* box =
      MakeBox({0, 0, 5}, {2, 2, 2}, std::make_shared<Material>(Colors::Red, Material::Shader::Unlit));
  box->transform().SetRotation(Quat::Euler(0.0f, 0.0f, 17.0f));
  QualitySettings::SetQualityLevel(2);
  // Pixels that are neither the box's red nor the background's blue.
  auto between = [&] {
    int n = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      const bool red = pixels[i] > 250 && pixels[i + 2] < 5, blue = pixels[i] < 5 && pixels[i + 2] > 250;
      n += !red && !blue;
    }
    return n;
  };
  const Vector2 flat[] = {{kW / 2.0f, kH / 2.0f}, {4.5f, 4.5f}, {kW - 4.5f, kH - 4.5f}};
  Draw();
  EXPECT_EQ(between(), 0) << "without smoothing every pixel is the box's or the background's";
  std::vector<Color> sharp;
  for (Vector2 p : flat) sharp.push_back(At(p.x, p.y));
  renderer->SetEdgeSmoothingAllowed(true);
  Draw();
  EXPECT_GT(between(), 40) << "the box's four tilted edges are softened";
  EXPECT_EQ(renderer->submittedDrawCalls(), 2) << "the box and the one pass over the picture";
  for (std::size_t i = 0; i < sharp.size(); ++i)
    ExpectColor(At(flat[i].x, flat[i].y), sharp[i], 0.5f / 255, "a flat area keeps its colour");
}

// A glossy paint shows the sun: somewhere on a lit ball it is brighter than the same paint without gloss.
TEST_F(GlRenderTest, GlossyPaintCatchesAHighlightOfTheSun) {
  Camera* cam = MakeCamera();
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  auto* sun = GameObject::Create("sun")->AddComponent<Light>();
  sun->intensity = 0.6f;
  sun->transform().SetRotation(Quat::Euler(20.0f, -20.0f, 0.0f));
  auto matte = std::make_shared<Material>(Color(0.6f, 0.1f, 0.1f, 1));
  auto gloss = std::make_shared<Material>(Color(0.6f, 0.1f, 0.1f, 1));
  gloss->glossiness = 0.8f;
  for (float x : {-1.2f, 1.2f}) {
    GameObject* go = GameObject::Create("ball");
    go->transform().SetPosition({x, 0, 5});
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = MeshBuilder::Sphere(1.0f, 32, 24);
    r->SetMaterial(x < 0 ? matte : gloss);
  }
  Draw();
  auto brightest = [&](float x) {
    float most = 0.0f;
    const Vector3 c = cam->WorldToScreenPoint({x, 0, 5});
    for (int dy = -20; dy <= 20; ++dy)
      for (int dx = -20; dx <= 20; ++dx) most = std::max(most, At(c.x + dx, c.y + dy).g);
    return most;
  };
  EXPECT_GT(brightest(1.2f), brightest(-1.2f) + 0.15f) << "the highlight is whiter than the paint";
}

TEST_F(GlRenderTest, ParticlesAndSkidMarksShow) {
  Camera* cam = MakeCamera();
  cam->transform().SetPosition({0, 3, 0});
  cam->transform().LookAt({0, 0, 8});
  auto ground = std::make_shared<Material>(Color(0.8f, 0.8f, 0.8f, 1), Material::Shader::Unlit);
  GameObject* g = GameObject::Create("ground");
  auto* gr = g->AddComponent<MeshRenderer>();
  gr->mesh = MeshBuilder::Plane({40, 40});
  gr->SetMaterial(ground);
  auto* skids = GameObject::Create("skids")->AddComponent<SkidMarks>();
  skids->markWidth = 1.0f;
  int last = -1;
  for (float z = 6; z <= 10; z += 0.5f) last = skids->AddSkidMark({-1.5f, 0, z}, Vec3::up, 1.0f, last);
  auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  fx->transform().SetPosition({1.5f, 1, 8});
  fx->shape = ParticleShape::Point;
  fx->startSpeed = 0;
  fx->startSize = 1.0f;
  fx->startColor = {1, 0.9f, 0.2f, 1};
  fx->emission.enabled = false;
  fx->Emit(3);
  Draw();
  Color mark = AtWorld(*cam, {-1.5f, 0, 8});
  EXPECT_LT(mark.r, 0.3f) << "skid marks darken the road";
  Color road = AtWorld(*cam, {-4, 0, 8});
  EXPECT_NEAR(road.r, 0.8f, 2.5f / 255);
  Color spot = AtWorld(*cam, {1.5f, 1, 8});
  EXPECT_GT(spot.r, 0.9f);
  EXPECT_LT(spot.b, 0.6f) << "a yellow particle over the grey road";
  EXPECT_EQ(renderer->stats().drawCalls, 3);
}

}  // namespace
}  // namespace hl
