/*
 * Keeps a ring of marks beside a mesh that has four vertices and six indices for each slot. The
 * indices are laid down once in Build, so adding a mark rewrites just the four vertices of its
 * slot. A slot's quad runs from the previous mark of the strip to its own mark, which leaves the
 * first mark of a strip with a hidden quad. The component is in the render registry only while
 * enabled.
 */
#include "platform/render/SkidMarks.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

namespace hl {

void SkidMarks::Awake() { Build(); }

// Also reached from OnEnable and AddSkidMark when the ring is still empty. The ring's length is
// fixed here: later code goes by marks.size(), so a changed maxMarks has no effect until the next
// Build.
void SkidMarks::Build() {
  maxMarks = std::max(1, maxMarks);
  marks.assign(static_cast<std::size_t>(maxMarks), Mark{});
  if (!stripMesh) {
    stripMesh = std::make_shared<Mesh>();
    stripMesh->name = "SkidMarks";
    stripMesh->MarkDynamic();
  }
  auto verts = static_cast<std::size_t>(maxMarks) * 4;
  stripMesh->Clear();
  stripMesh->SetVertices(std::vector<Vector3>(verts, Vector3(0.0f)));
  stripMesh->SetNormals(std::vector<Vector3>(verts, Vec3::up));
  std::vector<Vector2> uvs(verts);
  std::vector<std::uint32_t> tris(static_cast<std::size_t>(maxMarks) * 6);
  for (std::uint32_t m = 0; m < static_cast<std::uint32_t>(maxMarks); ++m) {
    uvs[m * 4] = {0, 0};
    uvs[m * 4 + 1] = {1, 0};
    uvs[m * 4 + 2] = {0, 1};
    uvs[m * 4 + 3] = {1, 1};
    // from-left, from-right, to-left, to-right; both windings so a mark shows on any slope side
    const std::uint32_t q[6] = {m * 4, m * 4 + 2, m * 4 + 3, m * 4, m * 4 + 3, m * 4 + 1};
    // Slot 1, for example, owns vertices 4 to 7 and gets indices 4, 6, 7, 4, 7, 5 at positions 6
    // to 11.
    std::copy(q, q + 6, tris.begin() + static_cast<std::ptrdiff_t>(m) * 6);
  }
  stripMesh->SetUVs(std::move(uvs));
  stripMesh->SetColors(std::vector<Color>(verts, Colors::Clear));
  stripMesh->SetTriangles(std::move(tris));
  if (!material) {
    material = std::make_shared<Material>(Color(0.12f, 0.12f, 0.12f, 1.0f), Material::Shader::Unlit);
    material->name = "SkidMarks";
    material->transparent = true;
    material->doubleSided = true;
  }
  next = 0;
  count = 0;
}

void SkidMarks::Clear() {
  for (int i = 0; i < static_cast<int>(marks.size()); ++i) HideQuad(i);
  std::fill(marks.begin(), marks.end(), Mark{});
  next = 0;
  count = 0;
}

// The slot's indices stay in the mesh, so its quad is hidden by collapsing the corners to one
// point with a clear colour.
void SkidMarks::HideQuad(int slot) {
  for (int k = 0; k < 4; ++k)
    stripMesh->WriteVertex(slot * 4 + k, Vector3(0.0f), Vec3::up, {0, 0}, Colors::Clear);
}

// Copies the corners of both marks into the slot's own vertices, so reusing the slot of `from`
// later leaves this quad intact. Both marks need their sides set first.
void SkidMarks::WriteQuad(int slot, const Mark& from, const Mark& to) {
  Color a(1, 1, 1, from.intensity), b(1, 1, 1, to.intensity);
  stripMesh->WriteVertex(slot * 4, from.left, from.normal, {0, 0}, a);
  stripMesh->WriteVertex(slot * 4 + 1, from.right, from.normal, {1, 0}, a);
  stripMesh->WriteVertex(slot * 4 + 2, to.left, to.normal, {0, 1}, b);
  stripMesh->WriteVertex(slot * 4 + 3, to.right, to.normal, {1, 1}, b);
  Vector3 lo = glm::min(glm::min(from.left, from.right), glm::min(to.left, to.right));
  Vector3 hi = glm::max(glm::max(from.left, from.right), glm::max(to.left, to.right));
  stripMesh->EncapsulateBounds(Bounds::FromMinMax(lo, hi));
}

int SkidMarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
  if (marks.empty()) Build();
  // Written as a negated comparison so that NaN is refused too. A caller that passes the returned
  // -1 back starts a new strip, which leaves a gap where the intensity was zero.
  if (!(intensity > 0.0f)) return -1;
  intensity = std::min(intensity, 1.0f);
  if (lastIndex < -1 || lastIndex >= static_cast<int>(marks.size())) {
    Debug::LogWarning("SkidMarks: previous mark index ", lastIndex, " is out of range 0..", marks.size() - 1,
                      "; starting a new strip");
    lastIndex = -1;
  }
  Mark* prev = lastIndex >= 0 ? &marks[static_cast<std::size_t>(lastIndex)] : nullptr;
  // The slot may be valid but empty, as after Clear, when a caller still holds an old index.
  if (prev && !prev->used) prev = nullptr;
  if (prev) {
    float d = Vec3::Distance(prev->pos, pos);
    if (d < minDistance) return lastIndex;
    if (d > maxSegmentLength) prev = nullptr;
  }
  Vector3 n = Vec3::Normalized(normal);
  if (n == Vector3(0.0f)) n = Vec3::up;
  int slot = next;
  Mark& m = marks[static_cast<std::size_t>(slot)];
  // Happens with a ring of one slot, for example. The mark is overwritten just below, so it could
  // no longer serve as the start of a quad.
  if (prev == &m) prev = nullptr;  // the ring came round to the previous mark itself
  m = Mark{};
  m.pos = pos + n * groundOffset;
  m.normal = n;
  m.intensity = intensity;
  m.used = true;
  if (prev) {
    Vector3 along = Vec3::Normalized(m.pos - prev->pos);
    // Half the width to each side: travelling along +z on ground facing +y, the cross product is
    // -x, so a width of 0.35 puts left at x - 0.175 and right at x + 0.175.
    Vector3 side = Vec3::Normalized(glm::cross(along, n)) * (markWidth * 0.5f);
    m.left = m.pos + side;
    m.right = m.pos - side;
    m.hasSides = true;
    // Sides that are already set are kept, so this quad begins on the very edge where the previous
    // one ended and the strip has no cracks.
    if (!prev->hasSides) {  // a strip's first mark takes its sides from the first segment
      prev->left = prev->pos + side;
      prev->right = prev->pos - side;
      prev->hasSides = true;
    }
    WriteQuad(slot, *prev, m);
  } else {
    // A reused slot still holds the vertices of its old quad, which would otherwise stay visible.
    HideQuad(slot);
  }
  next = (next + 1) % static_cast<int>(marks.size());
  count = std::min(count + 1, static_cast<int>(marks.size()));
  return slot;
}

void SkidMarks::OnEnable() {
  if (marks.empty()) Build();
  RenderRegistry::Get().skidMarks.Add(this);
}

void SkidMarks::OnDisable() { RenderRegistry::Get().skidMarks.Remove(this); }

}  // namespace hl
