#pragma once
// The OpenGL 3.3 core renderer. Needs the GL context of an open Window current on this thread for its whole
// life. Each mesh gets one vertex array and buffer pair, uploaded once and again only when the mesh changes
// (dynamic meshes send just their changed range); the draw path allocates nothing once the scene's buffers
// have grown to size. Opaque draws come sorted by material so shader inputs change rarely.
//
// Lighting is Lambert from the sun plus the ambient colour; fog is linear, exponential or squared
// exponential by the distance from the camera. Both are worked out per vertex for matte surfaces and per
// pixel for glossy and lit double-sided ones. Shadow flags are kept but no shadows are drawn.
//
// The interface goes last, straight to the window: one stream buffer filled each frame, one draw call per
// batch the UIRenderer made, RectMask2D clips as scissor rectangles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderSystem.h"

namespace hl {

class GlRenderer : public RenderSystem {
 public:
  GlRenderer();
  ~GlRenderer() override;
  // False when the shaders did not build (the reason is logged); such a renderer draws nothing.
  bool ok() const;

  // Waits until the card (Mesa's rasteriser threads, in software) has finished every command sent so far:
  // timing this call apart from the frame shows what the driver costs beyond the frame's own work.
  void Finish() const;
  // glDraw* calls made by the last frame, counted where they are made.
  int submittedDrawCalls() const;
  // Whether the quality's edge smoothing may run (on by default). A check of exact pixels at edges turns
  // it off, as it opens its window without multisampling.
  void SetEdgeSmoothingAllowed(bool on);

  // Reads pixels of the window's back buffer, rows bottom-up, RGBA8.
  bool ReadPixels(int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) const;
  // Writes the whole back buffer as a PNG (call after the frame is drawn and before the swap).
  bool SaveScreenshot(const std::string& path) const;
  // Reads a render texture's pixels, rows bottom-up (after it has been drawn into).
  bool ReadPixels(const RenderTexture& target, std::vector<std::uint8_t>& rgba) const;

 protected:
  void BeginDraw(const SceneLighting& lighting) override;
  void DrawView(const ViewState& view, const DrawLists& lists) override;
  void DrawInterface(const UIDrawList& list) override;
  void EndDraw() override;

 private:
  struct State;
  std::unique_ptr<State> s;
};

}  // namespace hl
