#pragma once
// The smooth centre line of a track: a centripetal Catmull-Rom curve through the control points, sampled
// about every metre and measured by arc length. Each sample carries a road frame: `up` is carried along the
// control points' up (world up, turned over through loops) made square to the curve and then rolled by the
// bank angle; `right` completes the left-handed frame. Ground tracks are lifted on banked stretches so that
// their low edge stays on the ground.
#include <vector>

#include "content/tracks/TrackDesc.h"

namespace hl {

struct TrackFrame {
  Vector3 pos{0.0f};  // centre of the road surface
  Vector3 forward{0.0f, 0.0f, 1.0f};
  Vector3 up{0.0f, 1.0f, 0.0f};
  Vector3 right{1.0f, 0.0f, 0.0f};
  float distance = 0.0f;
  float bank = 0.0f;  // degrees
  float width = 14.0f;
  float wallLeft = 0.0f;
  float wallRight = 0.0f;
  SurfaceKind surface = SurfaceKind::Asphalt;
  bool gap = false;    // no road from here to the next sample
  bool hover = false;  // a hover-only stretch
  int segment = 0;     // the control point this sample follows
};

class TrackSpline {
 public:
  explicit TrackSpline(const TrackDesc& desc);

  float length() const { return total; }
  bool closed() const { return isClosed; }
  // The frame at `distance` along the line: wrapped on a closed track, clamped on an open one.
  TrackFrame At(float distance) const;
  // Distance of control point `index` (clamped to the valid range).
  float DistanceOfPoint(int index) const;
  // True when there is no road at `distance` (inside a jump's gap).
  bool InGap(float distance) const { return At(distance).gap; }
  bool InHover(float distance) const { return At(distance).hover; }
  const std::vector<TrackFrame>& Samples() const { return samples; }
  // A thinner set of frames for meshes: one wherever the road turns, banks, climbs or changes, at most
  // `maxStep` metres apart, plus both ends of every gap. A closed track repeats its first frame at the end.
  std::vector<TrackFrame> MeshFrames(float maxStep, float maxTurnDeg) const;

 private:
  void Sample(const TrackDesc& desc);
  void BuildFrames(const TrackDesc& desc);

  std::vector<TrackFrame> samples;
  std::vector<float> pointDistance;
  float total = 0.0f;
  bool isClosed = false;
};

}  // namespace hl
