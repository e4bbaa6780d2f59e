#pragma once
// Makes the prefabs the race loads: the Arcade environment (road, scenery and the node list on its
// EnvironmentInfo) and the race layouts (a RaceManager_QV on the root, configured from the layout file,
// with the layout's spawn points, check points, finish, EndWall and dressing beneath it).
//
// Every made layout is checked before it is handed out; a layout the race would break on (opponents outside
// Arcade, check-point triggers without a time bonus each, too few spawn points, no nodes) is refused with an
// error naming it, and nothing is made.
#include <string>

#include "content/tracks/TrackDesc.h"

namespace hl {

class GameObject;

class RaceLayoutBuilder {
 public:
  static GameObject* BuildEnvironment(const TrackDesc& environment, std::string& error);
  // `environment` is the description of the track an Arcade layout is placed on (null for the stunt modes).
  static GameObject* BuildLayout(const LayoutDesc& layout, const TrackDesc* environment, std::string& error);
  // The load-time checks of a layout's RaceManager_QV against the objects under `root`.
  static bool Verify(const GameObject& root, ModeType mode, const std::string& key, std::string& error);
};

}  // namespace hl
