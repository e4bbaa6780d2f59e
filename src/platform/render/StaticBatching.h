#pragma once
// Merges the static meshes under a root into as few draws as there are materials: every active, enabled
// MeshRenderer marked `isStatic` under `root` (the root included) gives each of its sub-meshes to the batch
// of that sub-mesh's material and its object's layer (cameras cull by layer, so layers are never mixed). Each
// batch becomes a new child of the root named "Combined Mesh (<material>)" holding the geometry in the root's
// space, and the merged renderers are disabled (their objects, colliders and behaviours stay). Batches are
// split at kMaxBatchVertices so that each still culls usefully.
#include "platform/core/GameObject.h"

namespace hl {

class StaticBatching {
 public:
  static constexpr int kMaxBatchVertices = 65535;
  // Returns the number of batch objects made.
  static int Combine(GameObject* root);
};

}  // namespace hl
