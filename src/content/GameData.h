#pragma once
// The data assets of one run of the game, built once from data/ at start-up and kept until the game ends:
// the profile holder, the four game modes and the garage's cars with the customization catalogue. Scene
// builders wire them into the components they make, as an editor would set a reference field.
#include <string>

#include "cameras/CinameticEvents_SO.h"
#include "content/menu/MenuData.h"
#include "progress/CarCatalog.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "progress/PersonalBests.h"

namespace hl {

class GameData {
 public:
  GameData();
  ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // The data of the running game; null before it is made and after it is gone.
  static GameData* Current();

  // Reads the authored data. False, with `error` naming the file and field, when it is broken; the problem
  // is already in the log then.
  bool LoadAuthoredData(std::string& error);

  GlobalManager globalManager;
  ModeCatalog modes;
  // Each level's best time and stars; what the level buttons and the race's splits and ghost read.
  PersonalBests bests;
  CarCatalog cars;
  // What the shop, the timed rewards and the promotion pay, and the store and policy addresses.
  MenuData menu;
  // Raised by the player's car at the finish line, heard by the finish cinematic.
  CinameticEvents_SO cinematicEvents;
};

}  // namespace hl
