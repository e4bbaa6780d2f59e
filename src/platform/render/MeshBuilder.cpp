/*
 * Gathers vertices and triangle indices in plain arrays and hands them to a Mesh. The four vertex
 * arrays grow together, so one index means the same vertex in each, while triangles go to the last
 * index list, one list per sub-mesh. The static shape functions each fill a local builder and
 * return its Build() result. Corner order decides facing: cross(b - a, c - a) points to the outer
 * side, and the shapes keep it in step with their stored normals.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace hl {

std::uint32_t MeshBuilder::AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
  positions.push_back(p);
  normals.push_back(n);
  uvs.push_back(uv);
  colors.push_back(c);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

// Indices are not checked, and they count from the builder's first vertex, not from the current
// sub-mesh, so sub-meshes can share vertices.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  lists.back().insert(lists.back().end(), {a, b, c});
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Color& color) {
  // Taken from a, b and c alone, so d must lie in their plane for the shading to fit. With a =
  // (0,0,0), b = (0,1,0) and c = (1,1,0) the normal is (0,0,-1).
  Vector3 n = Vec3::Normalized(glm::cross(b - a, c - a));
  std::uint32_t i0 = AddVertex(a, n, {0, 0}, color);
  AddVertex(b, n, {0, 1}, color);
  AddVertex(c, n, {1, 1}, color);
  AddVertex(d, n, {1, 0}, color);
  AddTriangle(i0, i0 + 1, i0 + 2);
  AddTriangle(i0, i0 + 2, i0 + 3);
}

void MeshBuilder::NextSubMesh() { lists.emplace_back(); }

void MeshBuilder::BuildInto(Mesh& mesh) const {
  mesh.Clear();
  mesh.SetVertices(positions);
  mesh.SetNormals(normals);
  mesh.SetUVs(uvs);
  mesh.SetColors(colors);
  mesh.SetSubMeshes(lists);
}

std::shared_ptr<Mesh> MeshBuilder::Build(const char* name) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  BuildInto(*mesh);
  return mesh;
}

void MeshBuilder::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  // One empty list is put back because AddTriangle writes to lists.back(), which needs an element.
  lists.assign(1, {});
}

std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size, const Color& color) {
  // A size of (2, 4, 6) gives corners at ±1, ±2 and ±3. Faces share no vertices, 24 in all, so the
  // edges stay sharp.
  Vector3 h = size * 0.5f;
  MeshBuilder b;
  // Each face: corners bottom-left, top-left, top-right, bottom-right as seen from outside.
  b.AddQuad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, color);  // -Z
  b.AddQuad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, color);      // +Z
  b.AddQuad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, color);      // +X
  b.AddQuad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, color);  // -X
  b.AddQuad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, color);      // +Y
  b.AddQuad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, color);  // -Y
  return b.Build("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(const Vector2& size, int cellsX, int cellsZ) {
  // At least one cell each way, which also keeps the divisions below away from zero.
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  MeshBuilder b;
  for (int z = 0; z <= cellsZ; ++z) {
    for (int x = 0; x <= cellsX; ++x) {
      float u = static_cast<float>(x) / static_cast<float>(cellsX);
      float v = static_cast<float>(z) / static_cast<float>(cellsZ);
      b.AddVertex({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, Vec3::up, {u, v});
    }
  }
  auto row = static_cast<std::uint32_t>(cellsX + 1);
  for (int z = 0; z < cellsZ; ++z) {
    for (int x = 0; x < cellsX; ++x) {
      // With cellsX = 2 a row has 3 vertices, so the cell at x = 1, z = 0 has i = 1 and the
      // triangles 1, 4, 5 and 1, 5, 2.
      std::uint32_t i = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      b.AddTriangle(i, i + row, i + row + 1);
      b.AddTriangle(i, i + row + 1, i + 1);
    }
  }
  return b.Build("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  MeshBuilder b;
  float h = height * 0.5f;
  auto ring = [&](int i) {
    float a = Mathf::PI * 2.0f * static_cast<float>(i) / static_cast<float>(segments);
    // Angle 0 points along +Z and a quarter turn along +X; the winding of the sides and caps
    // depends on this direction.
    return Vector3(std::sin(a), 0.0f, std::cos(a));
  };
  for (int i = 0; i <= segments; ++i) {  // the seam vertex is doubled for the texture wrap
    Vector3 d = ring(i);
    float u = static_cast<float>(i) / static_cast<float>(segments);
    b.AddVertex(d * radius + Vector3(0, -h, 0), d, {u, 0});
    b.AddVertex(d * radius + Vector3(0, h, 0), d, {u, 1});
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    std::uint32_t a = i * 2;
    // Even indices are at the bottom and odd ones at the top, so the first side quad is 0, 3, 1
    // and 0, 2, 3.
    b.AddTriangle(a, a + 3, a + 1);
    b.AddTriangle(a, a + 2, a + 3);
  }
  for (int cap = 0; cap < 2; ++cap) {
    float y = cap == 0 ? h : -h;
    Vector3 n = cap == 0 ? Vec3::up : Vec3::down;
    // Caps need their own vertices because their normals point along Y. The rim follows directly,
    // so rim vertex i is centre + 1 + i; the bottom cap swaps two corners to face down.
    std::uint32_t centre = b.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
      Vector3 d = ring(i);
      b.AddVertex(d * radius + Vector3(0, y, 0), n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
      if (cap == 0)
        b.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
      else
        b.AddTriangle(centre, centre + 2 + i, centre + 1 + i);
    }
  }
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  MeshBuilder b;
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / static_cast<float>(rings);
    float polar = Mathf::PI * v;  // 0 at the bottom pole
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / static_cast<float>(segments);
      float a = Mathf::PI * 2.0f * u;
      Vector3 d(std::sin(polar) * std::sin(a), -std::cos(polar), std::sin(polar) * std::cos(a));
      b.AddVertex(d * radius, d, {u, v});
    }
  }
  auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      std::uint32_t i = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      // A pole's ring falls on a single point, so one of the two triangles in each quad touching a
      // pole has no area.
      b.AddTriangle(i, i + row + 1, i + row);
      b.AddTriangle(i, i + 1, i + row + 1);
    }
  }
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(const Vector2& size) {
  Vector2 h = size * 0.5f;
  MeshBuilder b;
  b.AddQuad({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0});
  return b.Build("Quad");
}

}  // namespace hl
