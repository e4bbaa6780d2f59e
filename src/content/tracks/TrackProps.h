#pragma once
// The interactive dressing of a track: ramps (with their "JumpStunt" lip and a StuntTrigger or, for mega
// ramps, an MRStuntTriger and its camera point), coins (Pickable), nitro pads (NitroScript), breakable
// boards (TargetBoardBreakable), zones of loose props (PhysicalObjectHandler), moving obstacles
// (DynamicBehaviour started by a DynamicsEventGenerator), boost pads (EnemyBoost) and the arcade's
// scenery blocks.
#include <memory>

#include "content/tracks/TrackDesc.h"
#include "content/tracks/TrackLook.h"
#include "content/tracks/TrackSpline.h"

namespace hl {

class Mesh;
class Transform;

class TrackProps {
 public:
  TrackProps(const TrackSpline& line, const TrackLook& look);

  void Place(const TrackObject& o, Transform* root);

 private:
  void Ramp(const TrackObject& o, Transform* root);
  void Coins(const TrackObject& o, Transform* root);
  void Pad(const TrackObject& o, Transform* root, bool nitro);
  void Board(const TrackObject& o, Transform* root);
  void Props(const TrackObject& o, Transform* root);
  void Obstacle(const TrackObject& o, Transform* root);
  void Buildings(const TrackObject& o, Transform* root);
  bool ClearOfRoad(const Vector3& centre, float radius) const;

  const TrackSpline& line;
  const TrackLook& look;
  std::shared_ptr<Mesh> coinMesh;
  std::shared_ptr<Material> coinMaterial;
  int counter = 0;  // numbers the objects' names
};

}  // namespace hl
