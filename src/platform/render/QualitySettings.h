#pragma once
// The engine's three quality levels (0 Low, 1 Medium, 2 High), picked from the device's memory at start.
//   level  draw distance  shadows  particles  MSAA  world resolution
//   0      0.75 × far     off      0.35 ×     off   0.5 × the window's
//   1      0.9 × far      on       0.7 ×      off   1 ×
//   2      1 × far        on       1 ×        4×    1 ×
// The draw-distance scale multiplies every camera's far clip plane; the particle scale multiplies every
// effect's emission and particle cap. MSAA takes effect when the window is (re)opened. A software or weak
// renderer spends the frame shading pixels, so Low draws the world (not the interface, which stays sharp)
// at half the window's width and height, a quarter of the pixels, and doubles each of them.
namespace hl {

struct QualityLevel {
  const char* name;
  float drawDistanceScale;
  bool shadows;
  float particleScale;
  int antiAliasing;          // samples per pixel, 0 = off
  float renderScale = 1.0f;  // the world's resolution against the window's, per axis
};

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
