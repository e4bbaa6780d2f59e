#pragma once
// One recorded run of a level: the player car's pose at every fixed step from the start of the race, for
// replaying as the best-run ghost. Compact (20 bytes a step, 60 KB a minute at 50 steps a second: the
// position as three floats, the rotation as four 16-bit components) and, once reserved, filled without
// allocating.
//
// File layout, little-endian:
//   "HLGHOST" + version byte, u64 layout hash, u32 car index, u32 step count, f32 race time,
//   u32 checksum (FNV-1a of everything after it), then the steps.
// A file whose magic, size or checksum is wrong is damaged; one whose layout hash is not the layout's
// now was recorded on a layout that has changed since. Either is refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathUtil.h"

namespace hl {

struct GhostPose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class GhostLoad { Loaded, Missing, Damaged, StaleLayout };

class GhostRun {
 public:
  static constexpr std::uint8_t kVersion = 1;
  static constexpr std::size_t kHeaderBytes = 8 + 8 + 4 + 4 + 4 + 4;
  static constexpr std::size_t kStepBytes = 20;

  std::uint64_t layoutHash = 0;
  std::uint32_t carIndex = 0;
  float raceTime = 0.0f;  // seconds by the race's clock, for the diagnostics and the report

  // Room for `steps` steps; Add never allocates below it.
  void Reserve(std::size_t steps);
  void Clear() { steps.clear(); }
  // False (and nothing kept) when the reserved room is full.
  bool Add(const Vector3& position, const Quaternion& rotation);
  std::size_t Count() const { return steps.size(); }
  bool Full() const { return steps.size() == steps.capacity(); }
  // The pose as replayed: the stored rotation, normalised. Step `i` < Count().
  GhostPose Pose(std::size_t i) const;

  std::string Encode() const;
  // `expectedLayout` 0 accepts any layout. `problem` says what was wrong.
  static GhostLoad Decode(std::string_view bytes, std::uint64_t expectedLayout, GhostRun& out,
                          std::string& problem);

  // Reads and checks a ghost file; writes with the storage's atomic replace.
  static GhostLoad Load(const std::string& path, std::uint64_t expectedLayout, GhostRun& out,
                        std::string& problem);
  bool Save(const std::string& path) const;

 private:
  struct Step {
    float x, y, z;
    std::int16_t qx, qy, qz, qw;
  };
  static_assert(sizeof(Step) == kStepBytes);
  std::vector<Step> steps;
};

}  // namespace hl
