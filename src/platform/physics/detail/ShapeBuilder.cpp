/*
 * Turns a collider's description and scale into a Bullet shape with its volume and scaled centre
 * offset, and installs the hooks Bullet calls for contacts. BuildShape lets the collider describe
 * itself and then picks a builder. Scale is worked into the dimensions or vertices, so a new scale
 * needs a new shape. A mesh result also carries the buffers and edge map its shape points into,
 * and these must outlive the shape.
 */
#include "platform/physics/detail/ShapeBuilder.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"

namespace hl::physics_detail {

MeshShapeData::MeshShapeData() = default;
MeshShapeData::~MeshShapeData() = default;

namespace {
constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

float MaxAxis(const Vector3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

BuiltShape BuildBox(const ColliderShapeDesc& d, const Vector3& scale) {
  BuiltShape out;
  // Taking the absolute value makes mirrored scales work, and the minimum keeps a flat box from
  // having zero thickness: size 2 at scale -3 gives a half extent of 3.
  Vector3 half = glm::max(glm::abs(d.size * scale) * 0.5f, Vector3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  float smallest = std::min({half.x, half.y, half.z});
  // The limit is a half extent of 0.2, where both rules give a margin of 0.04. A half extent of
  // 0.1 gets 0.02.
  if (smallest < kDefaultMargin * 5.0f) box->setMargin(smallest * 0.2f);
  out.volume = 8.0f * half.x * half.y * half.z;
  out.shape = std::move(box);
  // The signed scale is used here, so mirroring an object moves its shape to the other side.
  out.offset = d.center * scale;
  return out;
}

BuiltShape BuildSphere(const ColliderShapeDesc& d, const Vector3& scale) {
  BuiltShape out;
  // A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
  // becomes 1.5.
  float r = std::max(std::fabs(d.radius) * MaxAxis(scale), kMinExtent);
  out.shape = std::make_unique<btSphereShape>(r);
  out.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
  out.offset = d.center * scale;
  return out;
}

BuiltShape BuildCapsule(const ColliderShapeDesc& d, const Vector3& scale) {
  BuiltShape out;
  int axis = std::clamp(d.direction, 0, 2);
  Vector3 s = glm::abs(scale);
  float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  float r = std::max(std::fabs(d.radius) * across, kMinExtent);
  float total = std::fabs(d.height) * s[axis];
  // Bullet's capsule height leaves out the round caps: height 2 with radius 0.5 leaves a cylinder
  // of 1. A capsule shorter than its diameter becomes a sphere.
  float cylinder = std::max(total - 2.0f * r, 0.0f);
  if (axis == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (axis == 1)
    out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  else
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  out.volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
  out.offset = d.center * scale;
  return out;
}

BuiltShape BuildMesh(const MeshCollider& mc, const Vector3& scale) {
  BuiltShape out;
  out.isMesh = true;
  // Bullet's triangle tree keeps a triangle's index in 21 bits and its mesh part's in 10: a larger mesh is
  // given to it in parts, which share the vertex array.
  const long long triangles = mc.triangleCount();
  const long long perPart = MeshCollider::TrianglesPerPart();
  // Rounds up, so with 1000 triangles per part, 2500 triangles need 3 parts and the last holds
  // 500.
  const long long parts = (triangles + perPart - 1) / perPart;
  if (parts > MeshCollider::kMaxParts) {
    Debug::LogError("MeshCollider '", mc.gameObject()->name, "': ", triangles, " triangles are more than ",
                    MeshCollider::kMaxParts, " parts of ", perPart, "; it collides with nothing");
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  if (triangles == 0) {
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  auto data = std::make_unique<MeshShapeData>();
  data->vertices.reserve(mc.vertices().size() * 3);
  for (const Vector3& v : mc.vertices()) {
    Vector3 p = v * scale;
    data->vertices.insert(data->vertices.end(), {p.x, p.y, p.z});
  }
  data->indices.assign(mc.indices().begin(), mc.indices().end());
  // The array keeps plain pointers into the two buffers filled above, so they must not be resized
  // while the shape is in use.
  data->array = std::make_unique<btTriangleIndexVertexArray>();
  for (long long first = 0; first < triangles; first += perPart) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(std::min(perPart, triangles - first));
    part.m_triangleIndexBase =
        reinterpret_cast<const unsigned char*>(data->indices.data() + static_cast<std::size_t>(first) * 3);
    part.m_triangleIndexStride = static_cast<int>(3 * sizeof(int));
    part.m_numVertices = static_cast<int>(mc.vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = static_cast<int>(3 * sizeof(btScalar));
    data->array->addIndexedMesh(part, PHY_INTEGER);
  }
  // The triangle tree is built in this constructor, so every part must already have been added.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true, true);
  // Without edge information, bodies sliding across the seams between flat triangles catch on them and
  // are thrown up; the contact hook below corrects those normals using this map.
  data->edgeInfo = std::make_unique<btTriangleInfoMap>();
  // This walks the finished tree and stores the map's address in the shape, so it has to follow
  // the construction above.
  btGenerateInternalEdgeInfo(shape.get(), data->edgeInfo.get());
  out.shape = std::move(shape);
  out.mesh = std::move(data);
  return out;
}

bool AdjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                         const btCollisionObjectWrapper* w1, int partId1, int index1) {
  // The mesh may be either side of the pair; the utility ignores a side that is not a triangle.
  btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
  btAdjustInternalEdgeContacts(cp, w0, w1, partId0, index0);
  return true;
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // Replaces Bullet's default product: 0.4 and 0.8 combine to 0.6 instead of 0.32.
  return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}
}  // namespace

BuiltShape BuildShape(const Collider& collider, const Vector3& scale) {
  ColliderShapeDesc d;
  collider.DescribeShape(d);
  switch (d.kind) {
    case ColliderShapeDesc::Kind::Box:
      return BuildBox(d, scale);
    case ColliderShapeDesc::Kind::Sphere:
      return BuildSphere(d, scale);
    case ColliderShapeDesc::Kind::Capsule:
      return BuildCapsule(d, scale);
    case ColliderShapeDesc::Kind::Mesh:
      // A collider that reports the mesh kind but is not a MeshCollider ends up as a box.
      if (auto* mc = dynamic_cast<const MeshCollider*>(&collider)) return BuildMesh(*mc, scale);
      break;
  }
  return BuildBox(d, scale);
}

void InstallContactHooks() {
  // These are process-wide Bullet globals, shared by all its worlds; installing them twice changes
  // nothing. Bullet calls the contact hook only for objects flagged with
  // CF_CUSTOM_MATERIAL_CALLBACK.
  gContactAddedCallback = &AdjustInternalEdges;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

}  // namespace hl::physics_detail
