/*
 * Checks and stores a triangle mesh, and holds the part size limit shared by all mesh colliders.
 * DescribeShape reports only the kind, so the geometry itself has to be read through vertices()
 * and indices().
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {

namespace {
int gTrianglesPerPart = MeshCollider::kMaxTrianglesPerPart;
}  // namespace

int MeshCollider::TrianglesPerPart() { return gTrianglesPerPart; }

void MeshCollider::SetTrianglesPerPart(int triangles) {
  gTrianglesPerPart = std::clamp(triangles, 1, kMaxTrianglesPerPart);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
  const char* problem = nullptr;
  if (indices.size() % 3 != 0) problem = "the index count is not a multiple of three";
  for (std::uint32_t i : indices) {
    // Valid indices end at size - 1: with 4 vertices, index 4 is already rejected.
    if (i >= vertices.size()) {
      problem = "an index is past the last vertex";
      break;
    }
  }
  if (problem) {
    Debug::LogError("MeshCollider on '", gameObject() ? gameObject()->name : std::string("?"), "': ", problem,
                    " (", vertices.size(), " vertices, ", indices.size(),
                    " indices); the mesh is left empty");
    // Cleared only after the message, which reports the original counts.
    vertices.clear();
    indices.clear();
  }
  vertexList = std::move(vertices);
  indexList = std::move(indices);
  // Also called for a rejected mesh, so that the world does not keep the previous shape.
  ShapeChanged();
}

void MeshCollider::DescribeShape(ColliderShapeDesc& out) const { out.kind = ColliderShapeDesc::Kind::Mesh; }

}  // namespace hl
