#pragma once
// The engine's three quality levels (0 Low, 1 Medium, 2 High), picked from the device's memory at start.
//   level  draw distance  shadows  particles  anti-aliasing    world resolution
//   0      0.75 × far     off      0.35 ×     off              0.5 × the window
//   1      0.9 × far      on       0.7 ×      off              0.8 ×
//   2      1 × far        on       1 ×        edge pass        1 ×
// The draw-distance scale multiplies every camera's far clip plane; the particle scale multiplies every
// effect's emission and particle cap. A software or weak renderer spends the frame on pixels, so the lower
// levels draw the world (not the interface, which stays sharp) into a smaller picture stretched over the
// window: Low at half the window's width and height, a quarter of the pixels, each doubled; Medium at
// four fifths, about two thirds of the pixels, filtered as it is stretched. High smooths the world's edges
// with one pass over the finished picture rather than multisampling: a software renderer shades every sample
// of a multisampled pixel, which made High cost three times Medium.
namespace hl {

struct QualityLevel {
  const char* name;
  float drawDistanceScale;
  bool shadows;
  float particleScale;
  // 0 off; 1 the edge-aware pass over the world's picture; 2 or more, that many samples per pixel of a
  // multisampled window (taking effect when the window is (re)opened).
  int antiAliasing;
  float renderScale = 1.0f;  // the world's resolution against the window's, per axis
};

inline constexpr int kEdgeSmoothing = 1;

class QualitySettings {
 public:
  static constexpr int kLevelCount = 3;
  static int GetQualityLevel() { return level; }
  static void SetQualityLevel(int index);  // clamped to 0..2, with a warning when out of range
  static const QualityLevel& Current();
  static const QualityLevel& Level(int index);  // clamped

 private:
  static int level;
};

}  // namespace hl
