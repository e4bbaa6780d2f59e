#pragma once
// The renderer of headless runs: keeps the whole render model working (cameras, culling, particle
// simulation, counters) and draws nothing.
#include "platform/render/RenderSystem.h"

namespace hl {

class NullRenderer : public RenderSystem {
 protected:
  void DrawView(const ViewState& /*view*/, const DrawLists& /*lists*/) override {}
};

}  // namespace hl
