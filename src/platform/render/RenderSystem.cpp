/*
 * Runs a frame from simulation to drawing and leaves the actual drawing to virtual hooks such as
 * DrawView. Render() steps the effects once, then draws each base camera followed by its overlays,
 * and the interface last. For each camera a ViewState is built, the registered renderers are
 * culled and sorted into shared draw lists, and the lists are counted and passed on. Those lists
 * are refilled for every view and hold plain pointers, so they are good only during that view's
 * draw.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkidMarks.h"

namespace hl {

namespace {

// The six planes of a view volume (Gribb and Hartmann), each as (normal, distance) with the inside positive.
struct Frustum {
  // The normals are not scaled to unit length; Overlaps() needs only the sign of the result, so
  // this does no harm.
  Vector4 planes[6];
  explicit Frustum(const Matrix4& m) {
    // glm stores columns, so after transposing, t[i] is row i of the matrix.
    glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  bool Overlaps(const Bounds& b) const {
    for (const Vector4& p : planes) {
      Vector3 n(p);
      // How far the box extends along the plane's normal; it is rejected only when wholly behind
      // one plane. With normal (1,0,0), w = 10 and centre x = -12, an extent of 3 gives 1 and
      // stays, an extent of 1 gives -1 and goes. A box just outside a corner may still pass.
      float reach =
          std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y + std::fabs(n.z) * b.extents.z;
      if (glm::dot(n, b.center) + p.w + reach < 0.0f) return false;
    }
    return true;
  }
};

bool LayerVisible(const Camera& c, int layer) {
  // Layers outside 0..31 have no bit in the mask and are always drawn; the test also keeps the
  // shift in range.
  return layer < 0 || layer > 31 || (c.cullingMask >> layer) & 1;
}

}  // namespace

void DrawLists::Clear() {
  opaque.clear();
  transparent.clear();
  particles.clear();
  skidMarks.clear();
}

const Material& RenderSystem::DefaultParticleMaterial() {
  // Built on first use and then shared by all callers.
  static const Material m = [] {
    Material mat(Colors::White, Material::Shader::Unlit);
    mat.name = "DefaultParticle";
    mat.transparent = true;
    mat.mainTexture = Texture::SoftCircle();
    return mat;
  }();
  return m;
}

void RenderSystem::Render() {
  frame = {};
  // Before the early return, so effects keep running when no views are drawn, and before the
  // cameras, so all of them see the same state.
  SimulateEffects(Time::deltaTime());
  watched = viewsOn;
  if (!viewsOn) {
    DrawUI();
    return;
  }
  BeginDraw(Lighting());
  OrderCameras();
  for (const auto& [camera, index] : order) {
    DrawCamera(*camera, false);
    for (const Ref<Camera>& r : camera->cameraStack) {
      Camera* overlay = r.Get();
      // Overlays are drawn only through a base camera's stack, in stack order, since OrderCameras
      // leaves them out. Gone, disabled or non-overlay entries are skipped.
      if (overlay && overlay->isActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay)
        DrawCamera(*overlay, true);
    }
  }
  DrawUI();
  EndDraw();
}

const UIDrawList& RenderSystem::interfaceDrawList() const {
  // With the interface off DrawUI never builds it, so the list is made here on request; otherwise
  // the one from the last DrawUI is returned.
  if (!interfaceOn) ui.Build(Screen::width(), Screen::height());
  return ui.drawList();
}

void RenderSystem::DrawUI() {
  if (!interfaceOn) return;
  ui.Build(Screen::width(), Screen::height());
  const UIDrawList& list = ui.drawList();
  frame.uiDrawCalls = static_cast<int>(list.batches.size());
  frame.uiTriangles = list.triangles();
  // Interface draws are counted on their own and in the frame's totals.
  frame.drawCalls += frame.uiDrawCalls;
  frame.triangles += frame.uiTriangles;
  DrawInterface(list);
}

void RenderSystem::SimulateEffects(float dt) {
  const auto& all = RenderRegistry::Get().particles.all();
  // By index: an effect's simulation never enables or disables another, but keep it safe if one does.
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->Simulate(dt);
}

void RenderSystem::OrderCameras() {
  order.clear();
  const auto& cams = RenderRegistry::Get().cameras.all();
  for (std::size_t i = 0; i < cams.size(); ++i)
    if (cams[i]->renderType == CameraRenderType::Base) order.emplace_back(cams[i], static_cast<int>(i));
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    bool ta = a.first->targetTexture != nullptr, tb = b.first->targetTexture != nullptr;
    // Cameras with a target texture go first whatever their depth, so their pictures are ready for
    // the window's cameras. Then lower depth comes first, and the registry index settles ties, as
    // std::sort does not keep equal items in order.
    if (ta != tb) return ta;
    if (a.first->depth != b.first->depth) return a.first->depth < b.first->depth;
    return a.second < b.second;
  });
}

SceneLighting RenderSystem::Lighting() const {
  SceneLighting l;
  // Without a sun the light fields keep their SceneLighting defaults.
  if (Light* sun = Light::Sun()) {
    l.sunDirection = Vec3::Normalized(sun->direction());
    l.sunColor = sun->color * sun->intensity;
    // The intensity has scaled alpha too, so it is set back to 1.
    l.sunColor.a = 1.0f;
  }
  l.ambient = RenderSettings::ambientLight;
  l.fog = RenderSettings::fog;
  l.fogMode = RenderSettings::fogMode;
  l.fogColor = RenderSettings::fogColor;
  l.fogStart = RenderSettings::fogStartDistance;
  l.fogEnd = RenderSettings::fogEndDistance;
  l.fogDensity = RenderSettings::fogDensity;
  return l;
}

void RenderSystem::BuildView(Camera& camera, bool overlay, ViewState& v) const {
  const Transform& t = camera.transform();
  v.camera = &camera;
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.position = t.position();
  // Axes come from the rotation alone, so the object's scale cannot stretch them.
  Quaternion q = t.rotation();
  v.right = q * Vec3::right;
  v.up = q * Vec3::up;
  v.forward = q * Vec3::forward;
  v.pixelRect = camera.pixelRect();
  v.target = camera.targetTexture.get();
  // An overlay clears only depth, which keeps the picture beneath it and lets it draw on top.
  v.clear = overlay ? CameraClearFlags::Depth : camera.clearFlags;
  v.background = camera.backgroundColor;
  v.sky = nullptr;
  if (v.clear == CameraClearFlags::Skybox) {
    // Without a usable sky material v.sky stays null and the background colour stands in, while
    // v.clear still says Skybox.
    const Material* sky = RenderSettings::skybox.get();
    if (sky && sky->shader == Material::Shader::Skybox)
      v.sky = sky;
    else
      v.background = RenderSettings::fog ? RenderSettings::fogColor : camera.backgroundColor;
  }
  v.overlay = overlay;
}

void RenderSystem::Collect(const ViewState& view) {
  lists.Clear();
  Camera& cam = *view.camera;
  Frustum frustum(view.viewProjection);
  for (MeshRenderer* r : RenderRegistry::Get().renderers.all()) {
    const Mesh* mesh = r->mesh.get();
    if (!mesh || mesh->subMeshCount() == 0 || !LayerVisible(cam, r->gameObject()->layer)) continue;
    Matrix4 model = r->transform().localToWorldMatrix();
    Bounds world = mesh->bounds().Transformed(model);
    if (!frustum.Overlaps(world)) {
      // Counts sub-meshes, not renderers.
      frame.culled += mesh->subMeshCount();
      continue;
    }
    // Measured to the centre of the box and shared by all its sub-meshes, so parts of one mesh are
    // not sorted by their own depth.
    float distance = glm::length(world.center - view.position);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const Material* m = r->MaterialFor(s);
      if (!m || mesh->subMeshes()[static_cast<std::size_t>(s)].indexCount == 0) continue;
      DrawItem item{mesh, s, m, model, distance};
      (m->transparent ? lists.transparent : lists.opaque).push_back(item);
    }
  }
  // Opaques front to back within their queue: on a software rasteriser the frame is its fill, and a near
  // car drawn first leaves the depth test to reject the road and scenery behind it instead of shading them
  // twice. Changing material between draws costs little beside that.
  std::sort(lists.opaque.begin(), lists.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue)
      return a.material->renderQueue < b.material->renderQueue;
    if (a.distance != b.distance) return a.distance < b.distance;
    // At equal distance, draws with the same material and mesh end up next to each other.
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.subMesh < b.subMesh;
  });
  std::sort(lists.transparent.begin(), lists.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue)
      return a.material->renderQueue < b.material->renderQueue;
    // Far to near, the reverse of the opaques, because blending needs what lies behind to be there
    // already: an item at 30 is drawn before one at 10.
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.material < b.material;
  });
  // Effects and skid marks are filtered by layer but not tested against the frustum, and they keep
  // their registry order.
  for (ParticleSystem* p : RenderRegistry::Get().particles.all())
    if (p->particleCount() > 0 && LayerVisible(cam, p->gameObject()->layer)) lists.particles.push_back(p);
  for (SkidMarks* s : RenderRegistry::Get().skidMarks.all())
    if (s->markCount() > 0 && LayerVisible(cam, s->gameObject()->layer)) lists.skidMarks.push_back(s);
}

// Reads the lists Collect() has just filled. Totals add up over views: 50 particles seen by two
// cameras count as 100 particles, 200 triangles and 2 draw calls.
void RenderSystem::Count(const ViewState& view) {
  ++frame.views;
  if (view.sky) {
    ++frame.drawCalls;
    frame.triangles += 1;  // one screen-covering triangle
  }
  for (const auto* group : {&lists.opaque, &lists.transparent}) {
    for (const DrawItem& d : *group) {
      ++frame.drawCalls;
      frame.triangles +=
          static_cast<int>(d.mesh->subMeshes()[static_cast<std::size_t>(d.subMesh)].indexCount / 3);
    }
  }
  for (const ParticleSystem* p : lists.particles) {
    ++frame.drawCalls;
    frame.triangles += p->particleCount() * 2;
    frame.particles += p->particleCount();
  }
  for (const SkidMarks* s : lists.skidMarks) {
    ++frame.drawCalls;
    frame.triangles += s->markCount() * 2;
  }
}

// The order matters: Collect() needs the matrix and position from BuildView(), and Count() and
// DrawView() need the collected lists.
void RenderSystem::DrawCamera(Camera& camera, bool overlay) {
  ViewState view;
  BuildView(camera, overlay, view);
  Collect(view);
  Count(view);
  DrawView(view, lists);
}

}  // namespace hl
