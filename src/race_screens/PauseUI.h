#pragma once
// The pause screen. It stops the race (time scale 0, GameManager::onDidPause(true)), offers resume, restart,
// the menu and the sound, music and quality switches, and pauses the race by itself when the window loses
// focus mid-race. While it is open it keeps the game frozen even if something else (an ad's overlay
// letting go) sets the time scale meanwhile; resuming hands back the time scale that the pause held
// off, so a race paused at full speed goes on at full speed and a game that an overlay or a tutorial had
// frozen stays frozen for them to release.
#include <vector>

#include "menu/Menu.h"

namespace hl {

class Animator;
class Button;
class Canvas;
class GameManager;
class GameObject;
class KeepClear;
class ScreenAds;
class Transform;

class PauseUI : public Menu {
 public:
  static const int InAnim;   // "PauseIn"
  static const int OutAnim;  // "PauseOut"
  static constexpr const char* kInClip = "PauseIn";
  static constexpr const char* kOutClip = "PauseOut";
  using OnAnimationComplete_Quit = OnAnimationComplete;

  // The panel's animator plays in real time: the game is frozen behind it.
  PauseUI();

  GameManager* GM = nullptr;  // GameManager::Instance when not set
  ScreenAds* Ads = nullptr;   // the advertising facade when not set
  // Keeps the panel beside the large banner; without room for both the pause shows no banner.
  KeepClear* bannerRoom = nullptr;
  Button* SoundOn = nullptr;
  Button* SoundOff = nullptr;
  Button* MusicOn = nullptr;
  Button* MusicOff = nullptr;
  Button* GhostOn = nullptr;  // the best-run ghost, a preference
  Button* GhostOff = nullptr;
  std::vector<Button*> qualityBtns;  // indexed by QualitySetting
  Transform* TickImg = nullptr;      // marks the chosen quality
  Button* PauseBtn = nullptr;        // the HUD's pause button: the back key pauses only when it could

  void PauseGame();
  void ResumeGame();
  void MainMenu();
  void Restart();
  void ToggleSound(bool flag);
  void ToggleMusic(bool flag);
  void SetGraphicsQuality(int index);
  // Shows or hides the ghost of this race at once; a ghost turned on mid-race comes with the next race.
  void ToggleGhost(bool flag);
  // Closes the screen through "PauseOut"; the race resumes when the clip ends.
  void No_Quit();
  // The phone's back key (Escape, a gamepad's Start): pauses the race when the pause button could, and
  // resumes a paused one.
  void OnBackKey();

  bool IsPaused() const { return paused; }
  // The time scale the race gets back on resume.
  float ResumeTimeScale() const { return resumeScale; }

  // The menu could not be entered: the screen is up again, paused, and its buttons work.
  void StayAfterFailedLoad();

  void Update() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  GameManager* Manager() const;
  ScreenAds& ads() const;
  void ShowLargeBanner();
  std::string LevelText() const;
  void LogEvent(const std::string& name) const;
  void SetUpSettings();
  void Freeze();
  void HoldFrozen();
  void ReleaseBrake();
  void ShowHud(bool visible);
  void SaveProfile();

  bool paused = false;
  bool leaving = false;
  float resumeScale = 1.0f;
};

}  // namespace hl
