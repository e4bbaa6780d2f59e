/*
 * Gives the renderer a mesh's materials and world bounds, and lists the component in
 * RenderRegistry while it is enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace hl {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  materials.clear();
  materials.push_back(std::move(m));
}

Material* MeshRenderer::MaterialFor(int subMesh) const {
  if (materials.empty()) return nullptr;
  // A negative index turns into a huge one here and so also gets the last material.
  auto i = static_cast<std::size_t>(subMesh);
  return i < materials.size() ? materials[i].get() : materials.back().get();
}

Bounds MeshRenderer::worldBounds() const {
  // Without a mesh, a box of no size at the object's position.
  if (!mesh) return {transform().position(), Vector3(0.0f)};
  return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() { RenderRegistry::Get().renderers.Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Get().renderers.Remove(this); }

}  // namespace hl
