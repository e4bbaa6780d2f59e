#pragma once
// The renderer of headless runs: keeps the whole render model working (cameras, culling, particle
// simulation, counters) and draws nothing.
#include "platform/render/RenderSystem.h"

namespace hl {

class NullRenderer : public RenderSystem {
 public:
  // The headless game passes false: it shows nothing, so it builds no interface and culls no view; the
  // particle effects still run. Tests of the render model keep the default and see every count.
  explicit NullRenderer(bool watched = true) {
    SetDrawsInterface(watched);
    SetDrawsViews(watched);
  }

 protected:
  void DrawView(const ViewState& /*view*/, const DrawLists& /*lists*/) override {}
};

}  // namespace hl
