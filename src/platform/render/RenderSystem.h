#pragma once
// The renderer the engine runs in its Render phase. Each frame it steps the particle effects, then draws
// every enabled base camera: those with a target texture first, then those drawing to the screen, each in
// `depth` order, each followed by the overlay cameras of its stack, and then the interface canvases over
// them all. A view draws its opaque meshes (front to back), the sky, the skid marks, the
// transparent meshes (back to front) and the particles.
//
// This class does the work common to every backend: culling, sorting and counting, so a headless run counts
// exactly what a windowed one draws. NullRenderer draws nothing; GlRenderer draws with OpenGL 3.3.
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/UIRenderer.h"

namespace hl {

class Material;
class Mesh;
class ParticleSystem;
class RenderTexture;
class SkidMarks;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int views = 0;        // cameras drawn, overlays included
  int culled = 0;       // mesh draws left out by the view volumes
  int particles = 0;    // particles drawn
  int uiDrawCalls = 0;  // interface batches, also counted in drawCalls
  int uiTriangles = 0;  // also counted in triangles
};

struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4 model{1.0f};
  float distance = 0.0f;  // from the camera, for back-to-front order
};

struct SceneLighting {
  Vector3 sunDirection{0, -1, 0};  // the way the light travels
  Color sunColor = Colors::Black;  // colour × intensity; black without a sun
  Color ambient = Colors::Black;
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = Colors::Black;
  float fogStart = 0, fogEnd = 0, fogDensity = 0;
};

struct ViewState {
  Camera* camera = nullptr;
  Matrix4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
  Vector3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Vector4 pixelRect{0.0f};
  RenderTexture* target = nullptr;
  CameraClearFlags clear = CameraClearFlags::Skybox;
  Color background = Colors::Black;
  const Material* sky = nullptr;  // drawn when clearing to the sky
  bool overlay = false;
};

struct DrawLists {
  std::vector<DrawItem> opaque, transparent;
  std::vector<ParticleSystem*> particles;
  std::vector<SkidMarks*> skidMarks;
  void Clear();
};

class RenderSystem : public EngineSystem {
 public:
  ~RenderSystem() override { watched = true; }  // the next engine starts watched, whatever this one was
  void Render() final;
  const RenderStats& stats() const { return frame; }
  // The interface geometry of the last frame, screen pixels. A renderer that draws no interface builds it
  // on asking, from the interface as it stands.
  const UIDrawList& interfaceDrawList() const;
  // Whether the frame builds the interface geometry at all. A headless game turns it off: nobody sees it,
  // and what logic and hit-testing read (rectangles, hit areas) is laid out on demand without it.
  void SetDrawsInterface(bool on) { interfaceOn = on; }
  bool drawsInterface() const { return interfaceOn; }
  // Whether the frame culls, sorts and counts each camera's view. Off, a frame only steps the particle
  // effects (which the game reads): the headless game, which nobody watches, needs no more.
  void SetDrawsViews(bool on) { viewsOn = on; }
  // Whether the last frame drew any camera's view: effects that only serve the eye (a car's shadow) skip
  // their work while nobody watches. True until a renderer says otherwise.
  static bool ViewsWatched() { return watched; }

  // Shared look of effects without a material of their own.
  static const Material& DefaultParticleMaterial();

 protected:
  virtual void BeginDraw(const SceneLighting& /*lighting*/) {}
  virtual void DrawView(const ViewState& view, const DrawLists& lists) = 0;
  // The interface over everything the cameras drew, in screen pixels.
  virtual void DrawInterface(const UIDrawList& /*list*/) {}
  virtual void EndDraw() {}

 private:
  void SimulateEffects(float dt);
  void OrderCameras();
  void DrawCamera(Camera& camera, bool overlay);
  void BuildView(Camera& camera, bool overlay, ViewState& out) const;
  void Collect(const ViewState& view);
  void Count(const ViewState& view);
  void DrawUI();
  SceneLighting Lighting() const;

  RenderStats frame;
  DrawLists lists;
  std::vector<std::pair<Camera*, int>> order;
  mutable UIRenderer ui;
  bool interfaceOn = true;
  bool viewsOn = true;
  static inline bool watched = true;
};

}  // namespace hl
