#pragma once
// Builds meshes in code: vertices and triangles added one by one (any shape), and the primitive shapes the
// game's procedural cars, tracks and props are made of. All primitives are centred on the origin, have unit
// texture coordinates per face and wind clockwise seen from outside.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace hl {

class MeshBuilder {
 public:
  // Adds a vertex and returns its index.
  std::uint32_t AddVertex(const Vector3& p, const Vector3& n = Vec3::up, const Vector2& uv = Vector2(0.0f),
                          const Color& c = Colors::White);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A flat quad a-b-c-d (clockwise seen from the side `normal` points to), with its own four vertices.
  void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
               const Color& color = Colors::White);
  // Starts a new sub-mesh; later triangles go to it.
  void NextSubMesh();
  int vertexCount() const { return static_cast<int>(positions.size()); }
  // Copies what was built into a new mesh; the builder can be reused after Clear().
  std::shared_ptr<Mesh> Build(const char* name = "Mesh") const;
  void BuildInto(Mesh& mesh) const;
  void Clear();

  static std::shared_ptr<Mesh> Box(const Vector3& size = Vec3::one, const Color& color = Colors::White);
  // A flat grid on the XZ plane facing +Y, `cells` squares along each side.
  static std::shared_ptr<Mesh> Plane(const Vector2& size = Vector2(10.0f), int cellsX = 1, int cellsZ = 1);
  // Upright along Y, `segments` around; capped at both ends.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
  // A single quad on the XY plane facing -Z (towards a camera looking down +Z).
  static std::shared_ptr<Mesh> Quad(const Vector2& size = Vector2(1.0f));

 private:
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<std::vector<std::uint32_t>> lists{1};
};

}  // namespace hl
