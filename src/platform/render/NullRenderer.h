#pragma once
// The renderer of headless runs: keeps the whole render model working (cameras, culling, particle
// simulation, counters) and draws nothing.
#include "platform/render/RenderSystem.h"

namespace hl {

class NullRenderer : public RenderSystem {
 public:
  // The headless game passes false: it shows no interface, so it builds none.
  explicit NullRenderer(bool drawInterface = true) { SetDrawsInterface(drawInterface); }

 protected:
  void DrawView(const ViewState& /*view*/, const DrawLists& /*lists*/) override {}
};

}  // namespace hl
