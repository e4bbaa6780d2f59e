#include "race/PositionManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "services/NotificationUI.h"

namespace hl {

std::string PositionManager::Ordinal(int place) {
  switch (place) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return std::to_string(place) + "th";
  }
}

void PositionManager::LateUpdate() {
  // The opponents are removed at the finish: from then on the standings stay as they were at the line. The
  // player's progress stops at the line itself (a moment before), so the standings freeze from there.
  const GameManager* gm = GameManager::Instance;
  if (gm && gm->do_once) return;
  if (!cars.empty() && cars[0] && !cars[0]->enabled()) return;
  TotalCars = static_cast<int>(cars.size());
  if (TotalCars >= 2) {
    for (int i = 0; i < TotalCars; ++i) {
      const float mine = cars[static_cast<std::size_t>(i)]->DistanceCovered;
      int ahead = 0;
      for (const PathController* other : cars)
        if (other->DistanceCovered > mine) ++ahead;
      positions[static_cast<std::size_t>(i)] = ahead + 1;
      if (i == 0) {
        PlayerPosition = ahead + 1;
        if (PlayerPositiontxt) PlayerPositiontxt->text = std::to_string(PlayerPosition);
      } else if (Text* label = cars[static_cast<std::size_t>(i)]->Position) {
        label->text = Ordinal(ahead + 1);
      }
    }
  }
  if (!showProgress || cars.empty() || Nodes.empty()) return;
  const PathController& player = *cars[0];
  progress = (player.Fraction * 10.0f + static_cast<float>(player.CurrentNodeIndex) * 10.0f) /
             (static_cast<float>(Nodes.size()) * 10.0f);
  progress = std::clamp(std::floor(progress * 100.0f), 0.0f, 100.0f);
  previousProgress = std::max(previousProgress, progress);  // never goes down, even driving backwards
  if (LevelProgressTxt) LevelProgressTxt->text = std::to_string(static_cast<int>(previousProgress));
}

void PositionManager::RemoveCar(int index) {
  const auto at = static_cast<std::ptrdiff_t>(index);
  cars[static_cast<std::size_t>(index)]->gameObject()->SetActive(false);
  positions.erase(positions.begin() + at);
  cars.erase(cars.begin() + at);
  Names.erase(Names.begin() + at);
  for (std::size_t i = 0; i < cars.size(); ++i) cars[i]->IndexInPM = static_cast<int>(i);
  TotalCars = static_cast<int>(cars.size());
  if (TotalCarsText) TotalCarsText->text = std::to_string(cars.size());
}

// The player is never removed: if the player holds the last place (or a tie leaves no one exactly in it),
// the race is lost instead.
void PositionManager::EliminatePlayer() {
  const int last = static_cast<int>(positions.size());
  int index = -1;
  for (int i = 0; i < last; ++i)
    if (positions[static_cast<std::size_t>(i)] == last) index = i;
  GameManager* gm = GameManager::Instance;
  if (index <= 0) {
    if (gm) gm->FailGame();
    return;
  }
  const std::string name = Names[static_cast<std::size_t>(index)];
  RemoveCar(index);
  if (gm && gm->Notification_obj)
    gm->Notification_obj->ShowGenaralNotification(name + " is eliminated", true);
}

void PositionManager::DestroyEnemy(int indexToRemove) {
  if (indexToRemove <= 0 || indexToRemove >= static_cast<int>(cars.size())) {
    Debug::LogWarning("PositionManager: no opponent in slot ", indexToRemove, " to remove (", cars.size(),
                      " cars)");
    return;
  }
  const std::string name = Names[static_cast<std::size_t>(indexToRemove)];
  RemoveCar(indexToRemove);
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  gm->AddSecondaryMissionProgress(1.0f);
  if (gm->Notification_obj) gm->Notification_obj->ShowGenaralNotification(name + " is Wrecked", true);
}

}  // namespace hl
