// What the renderer draws, seen through the null backend's counters and a backend that records its views.
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkidMarks.h"

namespace hl {
namespace {

// Draws nothing and writes down what it is handed: one name per view, with a plus sign for an
// overlay, and the materials of its two lists in draw order. Entries pile up from frame to frame,
// so the tests that read them run a single frame. The material pointers are not owned; the tests
// hold the materials.
class RecordingRenderer : public RenderSystem {
 public:
  std::vector<std::string> views;
  std::vector<std::vector<const Material*>> opaque, transparent;

 protected:
  void DrawView(const ViewState& view, const DrawLists& lists) override {
    views.push_back(view.camera->gameObject()->name + (view.overlay ? "+" : ""));
    opaque.emplace_back();
    transparent.emplace_back();
    for (const auto& d : lists.opaque) opaque.back().push_back(d.material);
    for (const auto& d : lists.transparent) transparent.back().push_back(d.material);
  }
};

class RenderSystemTest : public RenderTest {
 protected:
  // Shared by the boxes of a test; each one drawn adds 12 triangles.
  std::shared_ptr<Mesh> box = MeshBuilder::Box();
  Camera* MakeCamera(const char* name, float depth) {
    auto* c = GameObject::Create(name)->AddComponent<Camera>();
    c->depth = depth;
    return c;
  }
  MeshRenderer* MakeBox(Vector3 pos, std::shared_ptr<Material> m) {
    GameObject* go = GameObject::Create("box");
    go->transform().SetPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = box;
    r->SetMaterial(std::move(m));
    return r;
  }
};

TEST_F(RenderSystemTest, CountsWhatIsInViewAndCullsTheRest) {
  auto& renderer = engine.AddSystem<NullRenderer>();
  MakeCamera("cam", 0)->clearFlags = CameraClearFlags::SolidColor;
  auto m = std::make_shared<Material>(Colors::Red);
  MakeBox({0, 0, 5}, m);
  MakeBox({1, 0, 8}, m);
  MakeBox({0, 0, -5}, m);    // behind
  MakeBox({0, 0, 2000}, m);  // past the far plane
  MakeBox({0, 0, 6}, m)->SetEnabled(false);
  MeshRenderer* hidden = MakeBox({0, 0, 7}, m);
  hidden->gameObject()->layer = 3;
  Frames(1);
  // The boxes at 5 and 8 and the one on layer 3 are drawn, 3 x 12 = 36 triangles. The box behind
  // and the one past the far plane count as culled; the disabled one appears in neither number.
  EXPECT_EQ(renderer.stats().drawCalls, 3);
  EXPECT_EQ(renderer.stats().triangles, 36);
  EXPECT_EQ(renderer.stats().culled, 2);
  engine.GetSystem<NullRenderer>();
  Camera::main();
  Camera* cam = Camera::allCameras()[0];
  // Clearing bit 3 takes layer 3 out of what the camera draws. The count then falls to 2 instead
  // of growing to 5, so the counters start afresh with each frame.
  cam->cullingMask = ~(1 << 3);
  Frames(1);
  EXPECT_EQ(renderer.stats().drawCalls, 2);
  cam->clearFlags = CameraClearFlags::Skybox;
  RenderSettings::skybox = Material::Skybox(Colors::White, Colors::White, Colors::White);
  Frames(1);
  EXPECT_EQ(renderer.stats().drawCalls, 3);  // the sky is one more
}

TEST_F(RenderSystemTest, CamerasDrawTargetsFirstThenByDepthWithTheirOverlays) {
  auto& renderer = engine.AddSystem<RecordingRenderer>();
  MakeCamera("late", 5);
  Camera* main = MakeCamera("main", 0);
  Camera* blur = MakeCamera("blur", 10);
  blur->targetTexture = std::make_shared<RenderTexture>(64, 64);
  Camera* ui = MakeCamera("ui", -100);
  ui->renderType = CameraRenderType::Overlay;
  main->AddToStack(ui);
  main->AddToStack(ui);  // once only
  MakeCamera("off", 1)->SetEnabled(false);
  Frames(1);
  // blur has the highest depth but fills a texture, so it comes first; main at 0 precedes late at
  // 5. ui follows its base camera directly, and its own depth of -100 has no say. The disabled
  // camera yields no view.
  EXPECT_EQ(renderer.views, (std::vector<std::string>{"blur", "main", "ui+", "late"}));
  EXPECT_EQ(renderer.stats().views, 4);
}

// Opaques near to far inside each queue (what is drawn first hides what lies behind it from the pixel
// shader), queues in their order whatever the distance; see-through things far to near.
TEST_F(RenderSystemTest, OpaqueGoesFrontToBackPerQueueAndTransparentBackToFront) {
  auto& renderer = engine.AddSystem<RecordingRenderer>();
  MakeCamera("cam", 0);
  auto near = std::make_shared<Material>(Colors::Red), mid = std::make_shared<Material>(Colors::Green),
       far = std::make_shared<Material>(Colors::Black), late = std::make_shared<Material>(Colors::White);
  // This is the nearest box, at 3, yet its higher queue puts it after far at 9; it still belongs
  // to the opaque list.
  late->renderQueue = near->renderQueue + 50;
  auto glass = std::make_shared<Material>(Color(1, 1, 1, 0.5f)),
       smoke = std::make_shared<Material>(Colors::White);
  glass->transparent = smoke->transparent = true;
  // The boxes are added out of order, so lists left in creation order would fail.
  MakeBox({0, 0, 9}, far);
  MakeBox({0, 0, 3}, late);
  MakeBox({0, 0, 5}, near);
  MakeBox({0, 0, 7}, mid);
  MakeBox({0, 0, 10}, glass);
  MakeBox({0, 0, 20}, smoke);
  Frames(1);
  ASSERT_EQ(renderer.opaque.size(), 1u);
  EXPECT_EQ(renderer.opaque[0], (std::vector<const Material*>{near.get(), mid.get(), far.get(), late.get()}));
  EXPECT_EQ(renderer.transparent[0], (std::vector<const Material*>{smoke.get(), glass.get()}));
}

TEST_F(RenderSystemTest, EffectsAndSkidMarksCountOneDrawEach) {
  auto& renderer = engine.AddSystem<NullRenderer>();
  MakeCamera("cam", 0)->clearFlags = CameraClearFlags::SolidColor;
  auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  ps->Emit(7);
  auto* skids = GameObject::Create("skids")->AddComponent<SkidMarks>();
  // Passing -1 starts a new strip, and the returned index joins the next mark to it.
  int last = skids->AddSkidMark({0, 0, 5}, Vec3::up, 1, -1);
  skids->AddSkidMark({0, 0, 6}, Vec3::up, 1, last);
  // A step of zero keeps the effect from emitting more, so the count stays at 7.
  Frames(1, 0.0f);
  EXPECT_EQ(renderer.stats().drawCalls, 2);
  EXPECT_EQ(renderer.stats().particles, 7);
  // Two triangles per particle and two per mark, 14 + 4 = 18; the strip's first mark is counted
  // too.
  EXPECT_EQ(renderer.stats().triangles, 7 * 2 + 2 * 2);
}

}  // namespace
}  // namespace hl
