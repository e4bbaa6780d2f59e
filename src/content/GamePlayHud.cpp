/*
 * Assembles the race interface in two phases. BuildGamePlayHud has the HUD and the covering
 * screens laid out and gathers pointers to them in one GamePlayHud; WireHud later takes that
 * struct and a GameManager and attaches the button handlers. The handlers made here hold Ref
 * handles and look their target up at each touch, so a touch that comes after the controller, the
 * camera rig or the HUD is gone does nothing.
 */
#include "content/GamePlayHud.h"

#include <functional>

#include "cameras/CarCameraScript.h"
#include "content/RaceHudBuilder.h"
#include "content/RaceScreensBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race_screens/ArrowPoint.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "race_screens/SpeedMeterSettings.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"

namespace hl {

namespace {

void BuildScreens(GamePlayHud& out, GlobalManager& global) {
  RaceScreens screens = BuildRaceScreens(global);
  out.complete = screens.complete;
  out.pause = screens.pause;
  out.scoreboard = screens.scoreboard;
  out.notification = screens.notification;
  out.loading = screens.loading;
}

// Held controls: pressed while any finger is on them.
void Hold(Button* button, const Ref<GameManager>& gm, void (GameManager::*action)(bool)) {
  // One member function serves both edges, called with true on the press and false on the release.
  // The button must not be null, as it is used without a test.
  button->onPointerDown.Add(button, std::function<void()>([gm, action] {
                              if (GameManager* g = gm.Get()) (g->*action)(true);
                            }));
  button->onPointerUp.Add(button, std::function<void()>([gm, action] {
                            if (GameManager* g = gm.Get()) (g->*action)(false);
                          }));
}

}  // namespace

GamePlayHud BuildGamePlayHud(PositionManager& standings, GlobalManager& global) {
  GamePlayHud out;
  BuildRaceHud(out, standings);
  BuildScreens(out, global);
  return out;
}

namespace {

// For plain clicks. A null button is passed over, so callers need no test of their own.
void Tap(Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(button, std::move(action));
}

void WireControlSet(const HudControlSet& set, const Ref<GameManager>& gm) {
  Hold(set.left, gm, &GameManager::ToggleLeft);
  Hold(set.right, gm, &GameManager::ToggleRight);
  // The Arcade set leaves this pointer null, while the other three buttons must exist in both
  // sets.
  if (set.accelerator) Hold(set.accelerator, gm, &GameManager::StartAccelearation);
  Hold(set.brake, gm, &GameManager::StartBrake);
}

}  // namespace

// Needs a controller whose camera, camera rig and two nitro colours are already set: they are read
// once here, and a later change to those fields does not reach the HUD.
void WireHud(const GamePlayHud& hud, GameManager& gm) {
  GameplayUI* ui = hud.gameplay;
  ui->GM = &gm;
  WireRaceScreens({hud.complete, hud.pause, hud.scoreboard, hud.notification, hud.loading}, gm, ui->PauseBtn);
  hud.speedMeter->GM = &gm;
  hud.arrow->ChaseCam = gm._camera;
  ui->Noscolor1 = gm.Noscolor1;
  ui->Noscolor2 = gm.Noscolor2;
  Ref<GameManager> ref(&gm);
  WireControlSet(hud.arcade, ref);
  WireControlSet(hud.stunt, ref);
  // Nitro acts on the press alone and has no release handler, unlike steering and braking.
  hud.nitro->onPointerDown.Add(hud.nitro, std::function<void()>([ref] {
                                 if (GameManager* g = ref.Get()) g->StartNOS();
                               }));
  Tap(hud.skipButton, [ref] {
    if (GameManager* g = ref.Get()) g->Skip_Start_Cinamatics();
  });
  Tap(ui->QuickRestartBtn, [ref] {
    if (GameManager* g = ref.Get()) g->QuickRestart();
  });
  Tap(ui->JugadiComplete, [ref] {
    if (GameManager* g = ref.Get()) g->InstantComplete();
  });
  // The camera button shows the view behind the car while it is held.
  if (gm._camera_Parent) {
    // Without a rig the camera button gets no handlers from this function.
    Ref<CarCameraScript> rig(gm._camera_Parent);
    ui->CamBtn->onPointerDown.Add(ui->CamBtn, std::function<void()>([rig] {
                                    if (CarCameraScript* r = rig.Get()) r->BackCamera_Pressed();
                                  }));
    ui->CamBtn->onPointerUp.Add(ui->CamBtn, std::function<void()>([rig] {
                                  if (CarCameraScript* r = rig.Get()) r->BackCamera_Relesed();
                                }));
  }
  Ref<GameplayUI> hudRef(ui);
  Tap(hud.quitYes, [hudRef] {
    if (GameplayUI* h = hudRef.Get()) h->Yes_Quit();
  });
  Tap(hud.quitNo, [hudRef] {
    if (GameplayUI* h = hudRef.Get()) h->No_Quit();
  });
}

}  // namespace hl
