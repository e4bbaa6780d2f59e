/*
 * Holds the single registry, created on the first Get().
 */
#include "platform/render/RenderRegistry.h"

namespace hl {

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace hl
