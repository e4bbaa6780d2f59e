/*
 * Sorts the sub-meshes of the static renderers into batches by material and layer, then bakes each
 * batch into new child objects in the root's space. The source renderers are disabled only after
 * every batch is built, since Emit still reads their meshes and transforms. The new renderers are
 * marked static themselves, so another Combine on the same root takes them in again, while the
 * disabled sources are skipped.
 */
#include "platform/render/StaticBatching.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace hl {

namespace {

struct Piece {
  MeshRenderer* renderer;
  int subMesh;
};

struct Batch {
  std::shared_ptr<Material> material;
  int layer;
  std::vector<Piece> pieces;
};

std::shared_ptr<Material> SharedMaterial(const MeshRenderer& r, int sub) {
  if (r.materials.empty()) return nullptr;
  auto i = static_cast<std::size_t>(sub);
  // Sub-meshes beyond the material list share its last entry: with two materials, sub-mesh 2 uses
  // index 1.
  return i < r.materials.size() ? r.materials[i] : r.materials.back();
}

// Appends one sub-mesh carried by `m` into the builder; mirrored pieces get their winding reversed.
void Append(MeshBuilder& out, const Mesh& mesh, int sub, const Matrix4& m) {
  // Normals need the inverse transpose to stay perpendicular to their surface under non-uniform
  // scale.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  // A negative determinant means an odd number of axes is flipped, which would turn the triangles
  // inside out unless two corners are swapped.
  bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  const SubMesh& s = mesh.subMeshes()[static_cast<std::size_t>(sub)];
  const auto& idx = mesh.triangles();
  bool hasN = !mesh.normals().empty(), hasUv = !mesh.uv().empty(), hasC = !mesh.colors().empty();
  // Maps source vertices to builder vertices. Each is added on first use, so triangles go on
  // sharing vertices and those used only by other sub-meshes are not copied.
  std::vector<std::uint32_t> remap(mesh.vertices().size(), UINT32_MAX);
  auto vertex = [&](std::uint32_t v) {
    if (remap[v] == UINT32_MAX) {
      Vector3 p = Vector3(m * Vector4(mesh.vertices()[v], 1.0f));
      Vector3 n = hasN ? Vec3::Normalized(normalMatrix * mesh.normals()[v]) : Vec3::up;
      remap[v] =
          out.AddVertex(p, n, hasUv ? mesh.uv()[v] : Vector2(0.0f), hasC ? mesh.colors()[v] : Colors::White);
    }
    return remap[v];
  };
  auto end = static_cast<std::uint32_t>(std::min<std::size_t>(s.indexStart + s.indexCount, idx.size()));
  // An incomplete triangle at the end is dropped: 7 indices give two triangles.
  for (std::uint32_t i = s.indexStart; i + 2 < end; i += 3) {
    std::uint32_t a = vertex(idx[i]), b = vertex(idx[i + 1]), c = vertex(idx[i + 2]);
    if (mirrored)
      out.AddTriangle(a, c, b);
    else
      out.AddTriangle(a, b, c);
  }
}

int Emit(GameObject* root, const Batch& batch, const Matrix4& rootInverse) {
  int made = 0;
  MeshBuilder builder;
  auto flush = [&] {
    // Keeps an empty object from being made when the first piece alone exceeds the limit and
    // triggers a flush before anything was added.
    if (builder.vertexCount() == 0) return;
    std::string name =
        "Combined Mesh (" + (batch.material ? batch.material->name : std::string("none")) + ")";
    GameObject* go = GameObject::Create(name, &root->transform());
    go->layer = batch.layer;
    // The vertices are already in the root's space, so the child must add no transform of its own.
    go->transform().SetLocalPosition(Vec3::zero);
    go->transform().SetLocalRotation(Quat::identity);
    go->transform().SetLocalScale(Vec3::one);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = builder.Build(name.c_str());
    r->SetMaterial(batch.material);
    r->isStatic = true;
    builder.Clear();
    ++made;
  };
  for (const Piece& p : batch.pieces) {
    const Mesh& mesh = *p.renderer->mesh;
    // Counts the whole mesh even if the piece uses part of it, so a batch may split early: 40000
    // vertices held and a mesh of 30000 make 70000, which flushes first. A piece is never divided,
    // so one large mesh can exceed the limit by itself.
    if (builder.vertexCount() + mesh.vertexCount() > StaticBatching::kMaxBatchVertices) flush();
    Matrix4 m = rootInverse * p.renderer->transform().localToWorldMatrix();
    Append(builder, mesh, p.subMesh, m);
  }
  flush();
  return made;
}

}  // namespace

int StaticBatching::Combine(GameObject* root) {
  if (!root) {
    Debug::LogError("StaticBatching::Combine: no root object given");
    return 0;
  }
  std::vector<MeshRenderer*> found;
  root->GetComponentsInChildren(found, false);
  std::vector<Batch> batches;
  std::vector<MeshRenderer*> merged;
  for (MeshRenderer* r : found) {
    if (!r->isStatic || !r->enabled() || !r->mesh || r->mesh->subMeshCount() == 0) continue;
    merged.push_back(r);
    for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
      std::shared_ptr<Material> m = SharedMaterial(*r, s);
      Batch* b = nullptr;
      int layer = r->gameObject()->layer;  // batches never mix layers: cameras cull by layer
      // Materials are compared by pointer, so equal-looking copies stay apart, while pieces
      // without a material share a batch.
      for (auto& existing : batches)
        if (existing.material == m && existing.layer == layer) b = &existing;
      if (!b) b = &batches.emplace_back(Batch{m, layer, {}});
      b->pieces.push_back({r, s});
    }
  }
  // Takes world space to the root's space, so the combined children still follow the root when it
  // moves.
  Matrix4 rootInverse = root->transform().worldToLocalMatrix();
  int made = 0;
  for (const Batch& b : batches) made += Emit(root, b, rootInverse);
  for (MeshRenderer* r : merged) r->SetEnabled(false);
  return made;
}

}  // namespace hl
