#pragma once
// The start-up scene's controller. When the scene starts it loads the player's profile, makes sure the fuel
// preference exists, shows the version, sets the device-wide defaults (quality level from the device's
// memory, 60 frames a second, no screen sleep), marks the run as just started, then fills the splash bar
// over 8 s and loads the main menu. The splash has no loading screen of its own: the menu's takes over.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/PlayerData.h"

namespace hl {

class GlobalManager;
class SceneLoadOperation;
class Text;
class Transform;

class SplashManager : public Component {
 public:
  static constexpr const char* kFuelKey = "totalFuel";
  static constexpr int kStartingFuel = 20;
  static constexpr int kTargetFrameRate = 60;
  static constexpr float kFirstWait = 0.1f;
  static constexpr float kSplashSeconds = 8.0f;

  GlobalManager* _globalManager = nullptr;
  Text* VersionVal = nullptr;
  Transform* Filler = nullptr;  // the bar; its horizontal scale is the fill
  float time = 4.0f;            // the splash sequence sets it to kSplashSeconds before use

  // Below 2200 MB Low, above 4399 MB High, Medium between.
  static QualitySetting QualityForMemory(int systemMemoryMB);

  // What the splash does for the run before its bar: the profile, the fuel preference, the device defaults
  // and the start-up flow. A start straight at the menu (or into a race) runs it without the splash.
  static void PrepareRun(GlobalManager* globalManager);
  // The quality level the command line asked for, over the one the device's memory picks (-1: none).
  static void SetQualityOverride(int level) { qualityOverride = level; }

  void Start() override;

  // The main menu's load, once the splash is over (empty before).
  const std::shared_ptr<SceneLoadOperation>& menuLoad() const { return load; }

 private:
  static void LoadProfile(GlobalManager* globalManager);
  static void EnsureFuelPreference();
  static void ApplyDeviceDefaults(GlobalManager* globalManager, bool firstStart);
  Routine SplashSequence();

  inline static int qualityOverride = -1;

  std::shared_ptr<SceneLoadOperation> load;
};

}  // namespace hl
