/*
 * Records the player's run, compares it with the level's stored best, and replays that best as a
 * ghost car. PrepareRace must come first: it resets the state, copies the old best and loads the
 * ghost. FixedUpdate then records one pose and shows one ghost pose per step, while Update notes
 * the race time at each node and shows the split. RaceWon hands the time, stars and splits to the
 * bests and saves the recording only for a new best time.
 */
#include "race/BestRun.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race_screens/RaceRewards.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
const Color kAhead{0.35f, 0.95f, 0.45f, 1.0f};
const Color kBehind{1.0f, 0.38f, 0.32f, 1.0f};
}  // namespace

// A delta of -1.234 s becomes -123 hundredths and shows as "-1.23" in the ahead colour; 0.004 s
// rounds to 0 and shows as a white "0.00".
SplitLook BestRun::SplitFor(float delta) {
  // Hundredths as shown: a split that rounds to 0.00 is level, whatever its sign underneath.
  const long hundredths = std::lround(delta * 100.0f);
  char text[32];
  SplitLook look;
  if (hundredths == 0) {
    look.text = "0.00";
    look.color = Colors::White;
    return look;
  }
  const long whole = std::labs(hundredths);
  // The sign is printed separately because the whole seconds of a split such as -0.05 are 0 and
  // would lose it.
  std::snprintf(text, sizeof text, "%c%ld.%02ld", hundredths < 0 ? '-' : '+', whole / 100, whole % 100);
  look.text = text;
  look.sign = hundredths < 0 ? -1 : 1;
  look.color = hundredths < 0 ? kAhead : kBehind;
  return look;
}

// Ghosts are on until the player turns them off, since the default is 1.
bool BestRun::GhostsEnabled() { return Prefs::GetInt(kGhostsPref, 1) != 0; }
void BestRun::SetGhostsEnabled(bool on) { Prefs::SetInt(kGhostsPref, on ? 1 : 0); }

std::string BestRun::GhostPath(std::string_view mode, int level) {
  return DataFolder::PathFor("ghost_" + std::string(mode) + "_" + std::to_string(level) + ".ghost");
}

std::string BestRun::ModeName() const {
  const Mode_SO* mode = GM && GM->globalManager ? GM->globalManager->CurrentMode : nullptr;
  return mode ? std::string(mode->Name()) : std::string();
}

int BestRun::Level() const { return GM && GM->globalManager ? GM->globalManager->CurrentLevel : 0; }

// False while the race is halted, completed or failed, which pauses both the recording and the
// ghost.
bool BestRun::Racing() const {
  return GM && !GM->IsGamePlayHalted && !GM->isCompleted && !GM->IsGameFailed && GM->PlayerCar;
}

float BestRun::RaceTime() const { return GM && GM->MyRace ? RaceTimeTaken(*GM->MyRace, GM->Timer) : 0.0f; }

void BestRun::PrepareRace() {
  if (!GM || !GM->MyRace || !GM->PlayerCar) return;
  prepared = true;
  playerPath = GM->PlayerCar->GetComponent<PathController>();
  // Counting starts at the node the car is already on, so nodes behind it produce no split.
  nodesPassed = playerPath ? playerPath->CurrentNodeIndex : 0;
  const std::size_t nodes = GM->positionmanager ? GM->positionmanager->Nodes.size() : 0;
  splits.clear();
  overlong = false;
  // This capacity is also the limit Update checks, so the list does not reallocate during the
  // race.
  splits.reserve(nodes + 1);
  recording = GhostRun{};
  recording.layoutHash = GM->MyRace->layoutHash;
  recording.carIndex = static_cast<std::uint32_t>(GM->globalManager->playerData.SelectedCar);
  recording.Reserve(kMaxSteps);
  hasBest = false;
  if (bests) {
    if (const LevelBest* found = bests->Find(ModeName(), Level())) {
      // Copied because RecordFinish may overwrite the stored entry, while this race's splits are
      // measured against the best it started with.
      bestAtStart = *found;
      hasBest = true;
    }
  }
  if (SplitPanel) SplitPanel->SetActive(false);
  LoadGhost();
}

void BestRun::LoadGhost() {
  ghostLoaded = false;
  // A ghost file chosen explicitly is replayed even when ghosts are switched off, and its absence
  // is logged.
  const bool chosen = !GhostFileOverride.empty();
  if (!chosen && !GhostsEnabled()) return;
  const std::string path = chosen ? GhostFileOverride : GhostPath(ModeName(), Level());
  std::string problem;
  const GhostLoad result = GhostRun::Load(path, GM->MyRace->layoutHash, ghost, problem);
  if (result != GhostLoad::Loaded) {
    // No best run yet is the usual case; anything else is worth a line in the log.
    if (result != GhostLoad::Missing || chosen)
      Debug::LogWarning("BestRun: the ghost ", path, " is not replayed: ", problem);
    return;
  }
  GameObject* model = GhostModel ? GhostModel(static_cast<int>(ghost.carIndex)) : nullptr;
  if (!model && GhostModel) model = GhostModel(0);  // a car that is no longer in the garage
  if (!model || ghost.Count() == 0) {
    // Nothing holds the new model yet, so it has to be destroyed here when the ghost has no poses.
    if (model) Destroy(model);
    return;
  }
  ghostLoaded = true;
  ghostHidden = false;
  ghostObject = model;
  ghostStep = 0;
  // Puts the model at the start pose at once, before the first fixed step.
  ShowGhostStep(0);
}

void BestRun::ShowGhost(bool visible) {
  ghostHidden = !visible;
  GameObject* model = ghostObject.Get();
  // A ghost on its last step has finished, so making ghosts visible again does not bring it back.
  if (model) model->SetActive(visible && ghostStep + 1 < ghost.Count());
}

void BestRun::ShowGhostStep(std::size_t step) {
  GameObject* model = ghostObject.Get();
  if (!model) return;
  const GhostPose pose = ghost.Pose(step);
  model->transform().SetPositionAndRotation(pose.position, pose.rotation);
}

// Both the recording and the replay advance once per fixed step of the race, so step k of the ghost is
// where the best run's car was at step k of its race.
void BestRun::FixedUpdate() {
  // Recording and ghost stop together here; advancing only one of them would shift every later
  // comparison.
  if (!prepared || !Racing()) return;
  const Transform& car = GM->PlayerCar->transform();
  if (!overlong && !recording.Add(car.position(), car.rotation())) {
    overlong = true;  // too long to be anybody's best: not kept as a ghost
    recording.Clear();
  }
  if (!ghostLoaded) return;
  // The pose is shown before the step advances. With 3 poses, three fixed steps show 0, 1 and 2,
  // and the third also hides the model.
  ShowGhostStep(ghostStep);
  if (ghostStep + 1 < ghost.Count()) {
    ++ghostStep;
  } else if (GameObject* model = ghostObject.Get()) {
    model->SetActive(false);  // the best run has crossed the line
  }
}

void BestRun::Update() {
  if (!prepared) return;
  // A negative `splitHideAt` means that no split is waiting to be hidden.
  if (SplitPanel && splitHideAt >= 0.0f) {
    splitClock += Time::deltaTime();
    if (splitClock >= splitHideAt) {
      SplitPanel->SetActive(false);
      splitHideAt = -1.0f;
    }
  }
  if (!playerPath || !Racing()) return;
  // The car can pass several nodes between two frames. Each still gets its own entry, with the
  // same time, so that list positions keep matching the nodes.
  while (nodesPassed < playerPath->CurrentNodeIndex) {
    const float time = RaceTime();
    if (splits.size() < splits.capacity()) splits.push_back(time);
    ShowSplit(static_cast<std::size_t>(nodesPassed), time);
    ++nodesPassed;
  }
}

void BestRun::ShowSplit(std::size_t node, float time) {
  // The stored best may have fewer splits than the track has nodes; nodes beyond them show
  // nothing.
  if (!hasBest || node >= bestAtStart.splits.size() || !SplitText) return;
  // Negative means this run reached the node earlier than the best did.
  const SplitLook look = SplitFor(time - bestAtStart.splits[node]);
  SplitText->text = look.text;
  SplitText->color = look.color;
  if (SplitPanel) SplitPanel->SetActive(true);
  // Restarting the clock gives a split that replaces another its full display time.
  splitClock = 0.0f;
  splitHideAt = kSplitSeconds;
}

BestUpdate BestRun::RaceWon(float time, int stars) {
  BestUpdate update;
  if (!bests) return update;
  update = bests->RecordFinish(ModeName(), Level(), time, stars, splits);
  // More stars with a slower time leave the old ghost in place, so the ghost stays the run that
  // set the best time.
  if (!update.newTime) return update;
  // The recording is empty here if, for example, the run was too long and FixedUpdate cleared it.
  if (recording.Count() == 0) {
    Debug::LogWarning("BestRun: the new best of ", ModeName(), ":", Level(), " has no ghost to keep");
    return update;
  }
  // The time has to be in the recording before Save writes it.
  recording.raceTime = time;
  if (!recording.Save(GhostPath(ModeName(), Level())))
    Debug::LogWarning("BestRun: the new best's ghost could not be saved");
  return update;
}

}  // namespace hl
