#pragma once
// Builds the Bullet shape for a collider at a given scale. Scale is baked into the shape's dimensions
// (and into a mesh's vertices), so shapes never carry Bullet's local scaling.
#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/detail/BulletMath.h"

class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace hl {
class Collider;
}

namespace hl::physics_detail {

// The arrays behind a triangle mesh shape; Bullet reads them in place.
struct MeshShapeData {
  std::vector<btScalar> vertices;  // x, y, z per vertex, scaled
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;
  MeshShapeData();
  ~MeshShapeData();
};

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<MeshShapeData> mesh;
  Vector3 offset{0.0f};  // the shape's centre in the collider object's frame, scale applied
  float volume = 0.0f;   // for sharing a body's mass among its colliders
  bool isMesh = false;
};

BuiltShape BuildShape(const Collider& collider, const Vector3& scale);

// Installs the process-wide contact hooks (internal-edge correction, averaged friction and bounciness).
void InstallContactHooks();

}  // namespace hl::physics_detail
