#pragma once
// Turns a track description into scene objects: the road surface (MeshRenderer + MeshCollider on kGround),
// the walls (tag "Wall" on kWall), the slab and supports of floating tracks, the arcade's ground and
// scenery, the catch volume below, and every object placed along the centre line with its trigger volume
// (BoxCollider, isTrigger, on kIgnoreRaycast), tag and component.
//
// Geometry is built in the space of the root it is given, which should sit at the origin while building.
#include <string>
#include <utility>
#include <vector>

#include "content/tracks/TrackDesc.h"
#include "content/tracks/TrackLook.h"
#include "content/tracks/TrackSpline.h"

namespace hl {

class GameObject;
class Node;
class Transform;

struct BuiltTrack {
  std::vector<Node*> nodes;  // in driving order, `index` numbered from 0
  std::vector<float> nodeDistances;
  std::vector<Transform*> spawnPoints;  // 0: the player; then the opponents' places
  std::vector<Transform*> checkPoints;  // in driving order
  Transform* finish = nullptr;
  Transform* endWall = nullptr;
  std::vector<GameObject*> chunks;  // the pieces the track is made of
};

class TrackBuilder {
 public:
  // Mesh frames at most this far apart on straights, and this many degrees apart in curves.
  static constexpr float kMeshStep = 12.0f;
  static constexpr float kMeshTurnDeg = 4.0f;
  static constexpr float kNodeHeight = 1.5f;  // nodes and spawn points float at the cars' hover height

  explicit TrackBuilder(const TrackDesc& desc);

  const TrackDesc& desc() const { return track; }
  const TrackSpline& spline() const { return line; }

  // Road, walls, structure, ground and catch volume under `root`.
  void BuildGeometry(Transform* root, BuiltTrack& out);
  // Places `objects` on this track under `root`. False, with `error` naming the file and field, when an
  // object does not fit on the track (past its end, or over a gap where it needs road).
  bool PlaceObjects(const std::vector<TrackObject>& objects, const std::string& source, Transform* root,
                    BuiltTrack& out, std::string& error);
  // The distances at which PlaceObjects puts the nodes of `objects`, in order.
  std::vector<float> NodeDistances(const std::vector<TrackObject>& objects) const;

  // Triangles drawn by the renderers under `root` (inactive objects included).
  static int CountTriangles(const GameObject& root);

 private:
  bool Resolve(TrackObject& o, const std::string& source, std::string& error) const;
  // Where each jump's gap starts and ends, in metres along the line.
  std::vector<std::pair<float, float>> Gaps() const;
  // Solid boxes under the road where cars land after a jump.
  GameObject* LandingSlabs(Transform* root) const;
  static bool OnRamp(float distance, const std::vector<TrackObject>& objects);
  // Nodes in hover stretches, on ramps and in the run-up to a jump are no place to put a car back.
  bool NoRespawnAt(float distance, const std::vector<TrackObject>& objects) const;
  // On a ramp or where cars come down after a jump: a car may pass high above the road.
  bool OverJump(float distance, const std::vector<TrackObject>& objects) const;
  void PlaceNode(float distance, bool notForRespawn, bool overJump, Transform* parent, BuiltTrack& out);
  void PlaceSpawns(const TrackObject& o, Transform* parent, BuiltTrack& out);
  void PlaceGate(const TrackObject& o, bool finish, Transform* parent, BuiltTrack& out);
  void PlaceZoneEnds(const TrackObject& o, const char* startTag, const char* endTag, Transform* parent);
  void PlaceRevive(float from, float to, Transform* parent);
  void PlaceEndWall(const TrackObject& o, Transform* parent, BuiltTrack& out);

  TrackDesc track;
  TrackSpline line;
  TrackLook look;
};

}  // namespace hl
