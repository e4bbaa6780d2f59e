/*
 * Holds vertex data in parallel lists and tells the backend of changes in two ways. The setters
 * replace whole lists, refit the optional ones to the vertex count and take a new version;
 * WriteVertex leaves the version alone and only widens a dirty range. Positions have to be set
 * first, because both the refitting and the index check measure against them.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace hl {

namespace {
// The first number given out is 2, so it differs from the 1 that an unchanged mesh starts with.
std::uint64_t NextVersion() {
  static std::uint64_t counter = 1;
  return ++counter;
}
}  // namespace

void Mesh::Changed() {
  changeVersion = NextVersion();  // unique across meshes, so a slot moved between meshes still re-uploads
  // The new version calls for a whole upload, which makes a pending partial range needless.
  dirtyLo = dirtyHi = 0;
}

// An empty list stays empty, meaning the attribute is absent; others are cut or padded. With 6
// positions, 4 normals gain two that point up, but normals set before any positions are cut to
// none.
void Mesh::FitAttributes() {
  std::size_t n = positions.size();
  if (!normalList.empty() && normalList.size() != n) normalList.resize(n, Vec3::up);
  if (!uvs.empty() && uvs.size() != n) uvs.resize(n, Vector2(0.0f));
  if (!colorList.empty() && colorList.size() != n) colorList.resize(n, Colors::White);
}

void Mesh::SetVertices(std::vector<Vector3> v) {
  positions = std::move(v);
  FitAttributes();
  RecalculateBounds();
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> n) {
  normalList = std::move(n);
  FitAttributes();
  Changed();
}

void Mesh::SetUVs(std::vector<Vector2> t) {
  uvs = std::move(t);
  FitAttributes();
  Changed();
}

void Mesh::SetColors(std::vector<Color> c) {
  colorList = std::move(c);
  FitAttributes();
  Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> tris) {
  std::vector<std::vector<std::uint32_t>> one;
  one.push_back(std::move(tris));
  SetSubMeshes(one);
}

void Mesh::SetSubMeshes(const std::vector<std::vector<std::uint32_t>>& lists) {
  indices.clear();
  subs.clear();
  const auto n = static_cast<std::uint32_t>(positions.size());
  for (const auto& list : lists) {
    SubMesh s;
    s.indexStart = static_cast<std::uint32_t>(indices.size());
    // Rounds down to whole triangles: 7 indices give 6, and the last is reported as trailing.
    std::size_t whole = list.size() / 3 * 3;
    int dropped = 0;
    for (std::size_t i = 0; i < whole; i += 3) {
      if (list[i] >= n || list[i + 1] >= n || list[i + 2] >= n) {
        ++dropped;
        continue;
      }
      indices.insert(indices.end(), {list[i], list[i + 1], list[i + 2]});
    }
    if (dropped > 0 || whole != list.size())
      Debug::LogError("Mesh '", name, "': dropped ", dropped, " triangle(s) with indices past the ", n,
                      " vertices and ", list.size() - whole, " trailing index(es)");
    s.indexCount = static_cast<std::uint32_t>(indices.size()) - s.indexStart;
    // Added even when no triangle survived, so later sub-meshes keep their numbers.
    subs.push_back(s);
  }
  Changed();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(positions.size(), Vector3(0.0f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Left unnormalised: its length is twice the triangle's area, which gives larger faces more
    // weight in the sum.
    Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    n[a] += face;
    n[b] += face;
    n[c] += face;
  }
  for (auto& v : n) {
    v = Vec3::Normalized(v);
    if (v == Vector3(0.0f)) v = Vec3::up;
  }
  SetNormals(std::move(n));
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    box = {};
    // Lets the next EncapsulateBounds start from its own box instead of stretching this default
    // one.
    hasBounds = false;
    return;
  }
  Vector3 lo = positions[0], hi = positions[0];
  for (const auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  box = Bounds::FromMinMax(lo, hi);
  hasBounds = true;
}

void Mesh::Clear() {
  positions.clear();
  normalList.clear();
  uvs.clear();
  colorList.clear();
  indices.clear();
  subs.clear();
  box = {};
  hasBounds = false;
  Changed();
}

// Neither the version nor the bounds change here; the caller extends the bounds with
// EncapsulateBounds. Values for an attribute the mesh lacks are ignored.
void Mesh::WriteVertex(int index, const Vector3& p, const Vector3& n, const Vector2& t, const Color& c) {
  if (index < 0 || index >= vertexCount()) {
    Debug::LogError("Mesh '", name, "': vertex ", index, " is out of range (", vertexCount(), " vertices)");
    return;
  }
  auto i = static_cast<std::size_t>(index);
  positions[i] = p;
  if (normalList.size() == positions.size()) normalList[i] = n;
  if (uvs.size() == positions.size()) uvs[i] = t;
  if (colorList.size() == positions.size()) colorList[i] = c;
  // Equal ends mean nothing is pending. Writing vertex 5 and then 2 gives 2 to 6, end excluded, so
  // untouched vertices in between are included.
  if (dirtyLo == dirtyHi) {
    dirtyLo = index;
    dirtyHi = index + 1;
  } else {
    dirtyLo = std::min(dirtyLo, index);
    dirtyHi = std::max(dirtyHi, index + 1);
  }
}

void Mesh::EncapsulateBounds(const Bounds& b) {
  if (hasBounds)
    box.Encapsulate(b);
  else
    box = b;
  hasBounds = true;
}

}  // namespace hl
