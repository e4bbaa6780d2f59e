#pragma once
// A triangle mesh, for ground and track geometry. It is static, or moves with a kinematic body; on a
// dynamic body it follows the body without adding mass or taking part in the body's response.
// Faces are one-sided for ray casts: the front is the side from which the vertices run anticlockwise.
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace hl {

class MeshCollider final : public Collider {
 public:
  // Takes the mesh in the object's local space. Indices come in threes; an index past the last vertex,
  // or a count that is not a multiple of three, is reported and the mesh is left empty.
  void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
  const std::vector<Vector3>& vertices() const { return vertexList; }
  const std::vector<std::uint32_t>& indices() const { return indexList; }
  int triangleCount() const { return static_cast<int>(indexList.size() / 3); }

  // Bullet's triangle tree numbers at most 2^21 triangles in one mesh part and 2^10 parts: a larger mesh
  // (a very long track's road) goes to it in parts that share the vertices; past 2^31 triangles a mesh is
  // reported and collides with nothing.
  static constexpr int kMaxTrianglesPerPart = 1 << 21;
  static constexpr int kMaxParts = 1 << 10;
  static int TrianglesPerPart();
  // Tests split small meshes to see the parts meet; capped at kMaxTrianglesPerPart.
  static void SetTrianglesPerPart(int triangles);

  void DescribeShape(ColliderShapeDesc& out) const override;

 private:
  std::vector<Vector3> vertexList;
  std::vector<std::uint32_t> indexList;
};

}  // namespace hl
