#pragma once
// A track as the data files describe it: a centre line of control points and the objects placed along it,
// and the race layout that drives it. Plain records, filled by TrackLoader and read by TrackBuilder.
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"
#include "progress/ModeEnums.h"
#include "progress/Race.h"

namespace hl {

// How a track looks and what it stands on.
enum class TrackStyle {
  Ground,  // an arcade road on the ground: dark asphalt, lane stripes, red and white kerbs, grass around
  Sky,     // a floating stunt slab: bright deck, neon edges, underside and supports, a catch volume below
};

enum class SurfaceKind { Asphalt, Neon, Drift, Boost };

struct ControlPoint {
  Vector3 pos{0.0f};
  float width = 14.0f;
  float bank = 0.0f;  // degrees of roll about the direction of travel; positive lifts the left edge
  Vector3 up{0.0f, 1.0f, 0.0f};  // the road's up before banking (loops turn it over), made square to the line
  float wallLeft = 0.0f;
  float wallRight = 0.0f;
  SurfaceKind surface = SurfaceKind::Asphalt;
  bool gap = false;    // no road from this point to the next: a jump
  bool hover = false;  // part of a section only the hover force holds the car on (loop, wall, inverted)
};

enum class TrackObjectKind {
  Nodes,       // a node every `every` metres from `from` to `to`
  Node,        // one node at `at`
  Spawn,       // `count` start places in a grid behind `at`
  CheckPoint,  // a gate with a "CheckPoint" trigger
  Finish,      // the finish arch with its "Finish" trigger
  EndWall,     // where the cars head after the last node
  Drift,       // "DriftStart" at `from`, "DriftEnd" at `to`
  Rain,        // "RainTrigger" at `from` (rain on) and at `to` (rain off)
  Revive,      // a catch volume under the road between `from` and `to`
  Ramp,        // a wedge on the road; with a stunt, a "JumpStunt" trigger at its lip
  Coins,       // coins every `every` metres from `from` to `to`
  Nitro,       // a nitro pad
  Board,       // a breakable board across the road
  Props,       // a zone of loose props
  Obstacle,    // a block that slides across the road once the player arrives
  Boost,       // a boost pad
  Buildings,   // scenery blocks both sides from `from` to `to`
};

struct StuntSettings {
  bool present = false;
  int SpeedThreshold = 40;
  float Min_StuntTime = 0.6f;
  float Max_StuntTime = 1.2f;
  int StuntSpeed = 1;
};

struct TrackObject {
  TrackObjectKind kind = TrackObjectKind::Node;
  std::string field;  // "objects[3]", for diagnostics
  float at = 0.0f;    // metres along the centre line
  int point = -1;     // or at this control point (resolved to `at` by the builder)
  int gap = -1;       // ramps: or with the lip at the edge of this jump (0: the first gap of the track)
  float from = 0.0f;
  float to = 0.0f;
  float every = 40.0f;
  float offset = 0.0f;  // metres to the right of the centre line
  float length = 12.0f;
  float height = 2.0f;
  float width = 0.0f;   // 0: the road's width
  float weave = 0.0f;   // coins: sideways swing
  float travel = 8.0f;  // obstacles: how far it slides
  float speed = 3.0f;   // obstacles: seconds per pass
  int count = 1;
  bool notForRespawn = false;
  bool mega = false;
  StuntSettings stunt;
};

struct TrackDesc {
  std::string name;    // the file's own name, e.g. "classic_1"
  std::string source;  // the file, for diagnostics
  TrackStyle style = TrackStyle::Ground;
  bool closed = false;
  std::string sky = "Day";
  std::vector<ControlPoint> points;
  std::vector<TrackObject> objects;
};

// The rules of one race layout and where it drives.
struct RaceSettingsDesc {
  WinFactor winFactor = WinFactor::Timer;
  bool isReverseTimer = false;
  int TimeRequired = 0;
  int Star3Target = 0;
  bool isCheckPoints = false;
  std::vector<int> checkPointTimes;  // TimeToAdd of each CheckPoints entry, in list order
  bool isTimeElimination = false;
  std::vector<int> eliminationTimes;
  std::vector<Opponent> Opponents;
  // Arcade layouts drive environment nodes First..Last-1, given as indices or as a stretch in metres.
  int FirstPathIndex = -1;
  int LastPathIndex = -1;
  float driveFrom = -1.0f;
  float driveTo = -1.0f;
};

struct LayoutDesc {
  std::string key;     // "race/<Mode>/<n>"
  std::string source;  // the file, for diagnostics
  ModeType mode = ModeType::Classic;
  std::string environment;  // Arcade: the environment track the layout is placed on
  TrackDesc track;          // stunt modes: the layout's own track; Arcade: only its objects are used
  RaceSettingsDesc race;
};

}  // namespace hl
