#pragma once
// Lays a compact list of track pieces out into control points, walking a cursor (position, heading, roll)
// from the start:
//
//   {"straight": 120}                         metres ahead
//   {"turn": 90, "radius": 60, "bank": 15}    degrees (positive: right), banked into the turn and out again
//   {"climb": 12, "length": 80}               rise (or fall, negative) over a smooth S
//   {"gap": 14, "drop": 2}                    no road for 14 m; it resumes 2 m lower (a jump)
//   {"landing": 20, "length": 80}             falls 20 m, steepest at its start: where a big jump comes down
//   {"loop": 28, "shift": 16}                 a full vertical loop of that radius, exiting 16 m to the right
//   {"roll": 90, "length": 60}                roll the road about its direction (90: a wall, 180: upside
//   down)
//
// Any piece may also set "width", "wallLeft", "wallRight" and "surface"; they hold from that piece on.
// Loops and stretches rolled past 40 degrees are marked as hover sections.
#include <string>
#include <vector>

#include "content/tracks/TrackDesc.h"
#include "content/tracks/TrackFieldReader.h"

namespace hl {

struct PieceCursor {
  Vector3 pos{0.0f};
  float headingDeg = 0.0f;  // yaw from +Z towards +X
  ControlPoint style;       // width, walls and surface of the points laid next
};

// Appends the points of `pieces` (a JSON list) to `out`; problems go to `reader`.
void LayOutPieces(const Json& pieces, const std::string& path, PieceCursor cursor, TrackFieldReader& reader,
                  std::vector<ControlPoint>& out);

// Reads a surface name ("asphalt", "neon", "drift", "boost").
bool SurfaceFromName(const std::string& name, SurfaceKind& out);

}  // namespace hl
