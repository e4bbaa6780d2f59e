#pragma once
// Small building blocks of the track builders: objects posed on the road, trigger volumes, static renderers
// and solid colliders on the right layers.
#include <memory>
#include <string>

#include "content/tracks/TrackSpline.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace hl {

class BoxCollider;
class MeshBuilder;
class MeshCollider;
class MeshRenderer;

namespace TrackParts {

// The pose of the road at a frame, lifted `height` along its up and moved `offset` to its right.
Vector3 PointOn(const TrackFrame& f, float offset, float height = 0.0f);
Quaternion RoadRotation(const TrackFrame& f);

// An object under `parent` posed on the road.
GameObject* Posed(const std::string& name, Transform* parent, const TrackFrame& f, float offset = 0.0f,
                  float height = 0.0f);
// A trigger box on kIgnoreRaycast with `tag`, its centre `centre` in the object's own frame.
BoxCollider* AddTrigger(GameObject* go, const std::string& tag, const Vector3& size, const Vector3& centre);
// A renderer of `mesh`, marked static for batching unless the object moves or hides itself in the race.
MeshRenderer* AddRenderer(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                          bool isStatic = true);
// A mesh collider of `mesh`'s own triangles.
MeshCollider* AddMeshCollider(GameObject* go, const Mesh& mesh);
// Builds `mb` into a static, batched renderer on a new child `name`, with a collider on `layer` (and
// `tag`) when `layer` >= 0. Returns the child.
GameObject* MeshChild(const std::string& name, Transform* parent, const MeshBuilder& mb,
                      std::shared_ptr<Material> material, int layer, const std::string& tag = "Untagged");

}  // namespace TrackParts
}  // namespace hl
