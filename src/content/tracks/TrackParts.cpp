/*
 * Turns road frames and finished meshes into scene objects. PointOn and RoadRotation give the pose
 * that Posed applies to a new object, while MeshChild builds a mesh and hands it to the collider
 * and renderer helpers. The helpers that add a component return it, so a caller can go on
 * adjusting it.
 */
#include "content/tracks/TrackParts.h"

#include "content/GameLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace hl::TrackParts {

// The height follows the road's own up, so on a banked road the point keeps its distance from the
// surface. A negative offset lies to the left.
Vector3 PointOn(const TrackFrame& f, float offset, float height) {
  return f.pos + f.right * offset + f.up * height;
}

Quaternion RoadRotation(const TrackFrame& f) { return Quat::LookRotation(f.forward, f.up); }

GameObject* Posed(const std::string& name, Transform* parent, const TrackFrame& f, float offset,
                  float height) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetPositionAndRotation(PointOn(f, offset, height), RoadRotation(f));
  return go;
}

BoxCollider* AddTrigger(GameObject* go, const std::string& tag, const Vector3& size, const Vector3& centre) {
  go->tag = tag;
  go->layer = GameLayers::kIgnoreRaycast;
  return go->AddComponentWith<BoxCollider>([&](BoxCollider& b) {
    b.SetIsTrigger(true);
    b.SetSize(size);
    b.SetCenter(centre);
  });
}

MeshRenderer* AddRenderer(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                          bool isStatic) {
  return go->AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = std::move(mesh);
    r.SetMaterial(std::move(material));
    r.isStatic = isStatic;
  });
}

MeshCollider* AddMeshCollider(GameObject* go, const Mesh& mesh) {
  return go->AddComponentWith<MeshCollider>(
      [&](MeshCollider& c) { c.SetMesh(mesh.vertices(), mesh.triangles()); });
}

GameObject* MeshChild(const std::string& name, Transform* parent, const MeshBuilder& mb,
                      std::shared_ptr<Material> material, int layer, const std::string& tag) {
  GameObject* go = GameObject::Create(name, parent);
  std::shared_ptr<Mesh> mesh = mb.Build(name.c_str());
  go->layer = layer >= 0 ? layer : GameLayers::kDefault;
  go->tag = tag;
  // The collider has to come first, because the next statement moves `mesh` away. A mesh without
  // triangles gets a renderer but no collider, and a negative layer means no collider at all.
  if (layer >= 0 && mesh->triangleCount() > 0) AddMeshCollider(go, *mesh);
  AddRenderer(go, std::move(mesh), std::move(material));
  return go;
}

}  // namespace hl::TrackParts
