#pragma once
// The standings of the race. Every frame it ranks the cars by their path progress, shows the player's place
// and each opponent's ordinal label, and the player's share of the track (which never goes down). It takes
// cars out of the race when a time-elimination round ends or an opponent is wrecked, keeping its three
// parallel lists and every car's slot number in step. The player is always entry 0 and is never removed:
// if the player is the one to go, the race is lost instead.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class PathController;
class Text;
class Transform;

class PositionManager : public Component {
 public:
  std::vector<PathController*> cars;  // 0 is the player, then the opponents in spawn order
  std::vector<std::string> Names;     // "You", then each opponent's PlayerName
  std::vector<int> positions;         // place of each car, 1 = leading
  std::vector<Transform*> Nodes;      // the race's node list, set by the race rules
  int TotalCars = 0;
  int PlayerPosition = 1;
  Text* PlayerPositiontxt = nullptr;
  Text* TotalCarsText = nullptr;
  bool showProgress = false;
  Text* LevelProgressTxt = nullptr;
  float progress = 0.0f;
  float previousProgress = 0.0f;

  // Removes the car in last place, or fails the race if that is the player.
  void EliminatePlayer();
  // Removes a wrecked opponent by its slot.
  void DestroyEnemy(int indexToRemove);

  // "1st", "2nd", "3rd", otherwise the number and "th" (11th, 21th).
  static std::string Ordinal(int place);

  void LateUpdate() override;

 private:
  void RemoveCar(int index);
};

}  // namespace hl
