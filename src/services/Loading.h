#pragma once
// The loading screen that covers scene changes: shown at once when a scene starts, shown with its animation
// before a scene is left, and hidden when the scene is ready. Only the members the race code uses are here;
// the rest joins with the start-up and scene-loading work.
#include "platform/core/Component.h"
#include "progress/GameEnums.h"

namespace hl {

class Loading : public Component {
 public:
  void Initialize();
  void StartLoadingScene(GameScenes SceneToOpen, bool ShowInfo, float delay);
  void CloseLoading();
};

}  // namespace hl
