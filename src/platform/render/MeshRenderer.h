#pragma once
// Draws a mesh with one material per sub-mesh (the last material covers any sub-meshes beyond the list).
// The mesh is held here directly rather than by a separate filter component.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace hl {

enum class ShadowCasting { Off = 0, On = 1 };

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  ShadowCasting shadowCastingMode = ShadowCasting::On;
  bool receiveShadows = true;
  // Marked static: never moves, so StaticBatching may merge it with others of the same material.
  bool isStatic = false;

  Material* material() const { return materials.empty() ? nullptr : materials[0].get(); }
  void SetMaterial(std::shared_ptr<Material> m);  // replaces the list with this one material
  Material* MaterialFor(int subMesh) const;
  Bounds worldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hl
