#pragma once
// The loading screen that covers scene changes: shown at once when a scene starts, shown with its animation
// before a scene is left, and hidden when the scene is ready. Only the members the race code uses are here;
// the rest joins with the start-up and scene-loading work.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/GameEnums.h"

namespace hl {

class Canvas;
class GameObject;
class GlobalManager;
class Text;
class Transform;

class Loading : public Component {
 public:
  Canvas* canvas = nullptr;  // the screen's canvas; shown while loading
  GlobalManager* Glbl = nullptr;
  Text* VersionVal = nullptr;
  Text* TipsVal = nullptr;
  std::vector<std::string> Tips;
  Transform* FillerScaler = nullptr;  // horizontal scale 0..1 is the bar's fill
  GameObject* LevelInfoParent = nullptr;
  Text* raceTypeVal = nullptr;
  Text* levelNoVal = nullptr;
  bool isClosing = false;

  void Initialize();
  void StartLoadingScene(GameScenes SceneToOpen, bool ShowInfo, float delay);
  void CloseLoading();
  void SetVersionText();

 private:
  void ShowTip();
  void ShowRaceInfo();
  Routine LoadSequence(GameScenes scene, float delay);
};

}  // namespace hl
