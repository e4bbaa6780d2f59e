#pragma once
// The level's personal best while it is raced: the split readout beside the clock (the race time at each
// node against the best run's, green ahead, red behind), the best run's ghost replayed as a see-through car,
// and the recording of this run (the car's pose at every fixed step, and its splits), which becomes the
// new ghost and the new best when the player wins faster than before.
//
// The race controller calls PrepareRace when every car is in (everything is reserved then, so nothing is
// allocated once the race runs) and RaceWon at the finish. The ghost is a model with no collider or
// behaviour of its own: this component moves it every fixed step, so the race cannot touch it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "progress/PersonalBests.h"
#include "race/GhostRun.h"

namespace hl {

class GameManager;
class GameObject;
class PathController;
class Text;

// How a split is shown: "-1.25" in green when ahead of the best, "+0.40" in red when behind, "0.00" in
// white when level (to the hundredth).
struct SplitLook {
  std::string text;
  Color color;
  int sign = 0;  // -1 ahead, +1 behind, 0 level
};

class BestRun : public Component {
 public:
  // The preference that turns the ghost off (0) or on (1, the default).
  static constexpr const char* kGhostsPref = "Ghosts";
  // Long enough for any level's clock; a longer run is not kept as a ghost.
  static constexpr std::size_t kMaxSteps = 50u * 60u * 10u;
  static constexpr float kSplitSeconds = 3.0f;  // how long a split stays up

  // A ghost file to replay instead of the level's own best (the headless --ghost FILE).
  inline static std::string GhostFileOverride;

  GameManager* GM = nullptr;
  PersonalBests* bests = nullptr;
  // Makes the see-through model of car `index` (garage order); null when there is none.
  std::function<GameObject*(int index)> GhostModel;
  GameObject* SplitPanel = nullptr;  // the HUD's readout beside the clock
  Text* SplitText = nullptr;

  static SplitLook SplitFor(float delta);
  static bool GhostsEnabled();
  static void SetGhostsEnabled(bool on);
  // The saved ghost of a level, in the data folder.
  static std::string GhostPath(std::string_view mode, int level);

  void PrepareRace();
  // Hides the replaying ghost, or shows it again while the best run is still on the track.
  void ShowGhost(bool visible);
  // Keeps the finish as the level's best when it is one; saves the run's ghost with it.
  BestUpdate RaceWon(float time, int stars);

  const GhostRun& Recording() const { return recording; }
  const GhostRun* Ghost() const { return ghostLoaded ? &ghost : nullptr; }
  GameObject* GhostObject() const { return ghostObject.Get(); }
  std::size_t GhostStep() const { return ghostStep; }
  const std::vector<float>& Splits() const { return splits; }
  bool HasBest() const { return hasBest; }
  const LevelBest& BestAtStart() const { return bestAtStart; }

  void FixedUpdate() override;
  void Update() override;

 private:
  bool Racing() const;
  void LoadGhost();
  void ShowGhostStep(std::size_t step);
  void ShowSplit(std::size_t node, float time);
  float RaceTime() const;
  std::string ModeName() const;
  int Level() const;

  LevelBest bestAtStart;  // the level's best as this race began
  bool hasBest = false;
  PathController* playerPath = nullptr;
  int nodesPassed = 0;
  std::vector<float> splits;
  GhostRun recording;
  GhostRun ghost;
  bool ghostLoaded = false;
  Ref<GameObject> ghostObject;
  std::size_t ghostStep = 0;
  bool prepared = false;
  bool overlong = false;
  bool ghostHidden = false;  // by the setting, for this race
  float splitHideAt = -1.0f;
  float splitClock = 0.0f;
};

}  // namespace hl
