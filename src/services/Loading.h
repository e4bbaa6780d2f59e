#pragma once
// The loading screen of the menu and race scenes. It covers the screen while a scene is being loaded and
// while the new scene prepares its content: a random tip, the application version and, on the way into a
// race, the mode and level. It is shown at once when a scene starts (Initialize), shown with "LoadingIn"
// before a scene is left (StartLoadingScene) and hidden when the new scene is ready (CloseLoading).
//
// Closing is the panels' two-call exit transition: with an animator the first call plays "LoadingOut" and
// subscribes CloseLoading to onAnimationComplete; the out-clip's end event calls DeInitialize, which runs
// the list and so the second call. Without an animator the first call goes straight on to the second.
#include <memory>
#include <string>
#include <vector>

#include "menu/Menu.h"
#include "platform/core/Routine.h"
#include "progress/GameEnums.h"

namespace hl {

class GameObject;
class GlobalManager;
class NotificationUI;
class SceneLoadOperation;
class Text;
class Transform;

class Loading : public Menu {
 public:
  // Ids of the in- and out-clips ("LoadingIn", "LoadingOut").
  static const int InAnim;
  static const int OutAnim;
  static constexpr const char* kInClip = "LoadingIn";
  static constexpr const char* kOutClip = "LoadingOut";

  Loading();

  GlobalManager* Glbl = nullptr;
  Text* VersionVal = nullptr;
  Text* TipsVal = nullptr;
  std::vector<std::string> Tips;
  Transform* FillerScaler = nullptr;  // horizontal scale 0..1 is the bar's fill
  GameObject* LevelInfoParent = nullptr;
  Text* raceTypeVal = nullptr;
  Text* levelNoVal = nullptr;
  bool isClosing() const { return IsOptionMade; }  // the exit transition has begun
  // The scene's pop-up, which says so when a scene cannot be entered (may be null).
  NotificationUI* Notification = nullptr;
  // Raised when a scene asked for by StartLoadingScene cannot be entered, after the screen has been taken
  // down again: the screen that asked puts the player back where they were.
  Event<> onLoadFailed;
  static constexpr const char* kLoadFailedMessage = "Could not open that screen. Please try again.";

  // Shows the screen at once, full, for a scene that has just started: no in-clip.
  void Initialize() override;
  // Shows the screen with its in-clip and loads the scene after `delay` seconds of scaled time.
  void StartLoadingScene(GameScenes SceneToOpen, bool ShowInfo, float delay);
  bool IsLoadingScene() const { return loading; }
  // Takes the screen down with no out-clip: a scene that comes back without it (a quick restart) is built
  // showing it, like every race scene.
  void HideAtOnce();
  void CloseLoading();
  void SetVersionText();

  // The scene load asked for by the last StartLoadingScene, once its delay is over (empty before).
  const std::shared_ptr<SceneLoadOperation>& sceneLoad() const { return load; }

 protected:
  // The screen comes up silently; only its closing swishes.
  void PlayPanelInSound() override {}

 private:
  void Show();
  void ShowTip();
  void ShowRaceInfo();
  void SetFill(float x);
  void SetBlocksTouches(bool block);  // through a CanvasGroup on the screen's object, when it has one
  Routine LoadSequence(GameScenes scene, float delay);
  void LoadFailed(const std::string& error);

  std::shared_ptr<SceneLoadOperation> load;
  bool loading = false;  // a load sequence is under way
};

}  // namespace hl
