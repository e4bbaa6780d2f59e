#include "content/GamePlayHud.h"

#include <functional>

#include "cameras/CarCameraScript.h"
#include "content/LoadingScreenBuilder.h"
#include "content/NotificationPopupBuilder.h"
#include "content/RaceHudBuilder.h"
#include "content/SceneWidgets.h"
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

using namespace widgets;

namespace {

// Sort orders, bottom to top: the HUD (0) and the skip button (5) under the screens that cover them, loading
// over everything.
constexpr int kNotificationOrder = 20;
constexpr int kCompleteOrder = 30;
constexpr int kScoreboardOrder = 31;
constexpr int kPauseOrder = 40;
constexpr int kLoadingOrder = 100;

const Color kPanel{0.05f, 0.07f, 0.12f, 0.65f};

Transform* T(Component* c) { return &c->transform(); }
Canvas* canvasOf(Component* c) { return c->gameObject()->GetComponent<Canvas>(); }

// A full-screen canvas, hidden until its screen opens it.
Canvas* HiddenScreen(const std::string& name, int order) {
  Canvas* canvas = MakeScreenCanvas(name, order);
  canvas->SetEnabled(false);
  return canvas;
}

void BuildScreens(GamePlayHud& out, GlobalManager& global) {
  Canvas* complete = HiddenScreen("CompleteUI", kCompleteOrder);
  MakeImage("Backdrop", T(complete), {kCenter, {0, 0}, {1280, 720}}, {0, 0, 0, 0.7f});
  MakeText("Title", T(complete), {kTop, {0, -60}, {800, 90}}, "LEVEL COMPLETE", 64, TextAnchor::MiddleCenter);
  out.complete = complete->gameObject()->AddComponent<CompleteUI>();
  Canvas* stats = MakeScreenCanvas("Complete_Stats_Panel", kCompleteOrder + 1, T(complete));
  stats->SetEnabled(false);
  MakeImage("Backdrop", T(stats), {kCenter, {0, 0}, {700, 420}}, kPanel);
  MakeText("Title", T(stats), {kTop, {0, -170}, {600, 60}}, "RACE STATS", 44, TextAnchor::MiddleCenter);
  out.complete->Complete_Stats_Panel = stats;

  Canvas* scoreboard = HiddenScreen("Scoreboard_Campaign", kScoreboardOrder);
  MakeImage("Backdrop", T(scoreboard), {kCenter, {0, 0}, {900, 560}}, kPanel);
  out.scoreboard = scoreboard->gameObject()->AddComponent<Scoreboard_Campaign>();

  Canvas* pause = HiddenScreen("PauseUI", kPauseOrder);
  MakeImage("Backdrop", T(pause), {kCenter, {0, 0}, {1280, 720}}, {0, 0, 0, 0.6f});
  MakeText("Title", T(pause), {kTop, {0, -80}, {600, 90}}, "PAUSED", 64, TextAnchor::MiddleCenter);
  out.pause = pause->gameObject()->AddComponent<PauseUI>();

  out.notification = BuildNotificationPopup();
  canvasOf(out.notification)->sortingOrder = kNotificationOrder;

  // Shown from the first frame: the scene starts behind it and the race controller lifts it.
  out.loading = BuildLoadingScreen(&global);
  out.loading->canvas->sortingOrder = kLoadingOrder;
  out.loading->canvas->SetEnabled(true);
}

// Held controls: pressed while any finger is on them.
void Hold(Button* button, const Ref<GameManager>& gm, void (GameManager::*action)(bool)) {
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

void Tap(Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(button, std::move(action));
}

void WireControlSet(const HudControlSet& set, const Ref<GameManager>& gm) {
  Hold(set.left, gm, &GameManager::ToggleLeft);
  Hold(set.right, gm, &GameManager::ToggleRight);
  if (set.accelerator) Hold(set.accelerator, gm, &GameManager::StartAccelearation);
  Hold(set.brake, gm, &GameManager::StartBrake);
}

}  // namespace

void WireHud(const GamePlayHud& hud, GameManager& gm) {
  GameplayUI* ui = hud.gameplay;
  ui->GM = &gm;
  hud.complete->GM = &gm;
  hud.speedMeter->GM = &gm;
  hud.arrow->ChaseCam = gm._camera;
  ui->Noscolor1 = gm.Noscolor1;
  ui->Noscolor2 = gm.Noscolor2;
  Ref<GameManager> ref(&gm);
  WireControlSet(hud.arcade, ref);
  WireControlSet(hud.stunt, ref);
  hud.nitro->onPointerDown.Add(hud.nitro, std::function<void()>([ref] {
                                 if (GameManager* g = ref.Get()) g->StartNOS();
                               }));
  Tap(hud.skipButton, [ref] {
    if (GameManager* g = ref.Get()) g->Skip_Start_Cinamatics();
  });
  Tap(ui->JugadiComplete, [ref] {
    if (GameManager* g = ref.Get()) g->InstantComplete();
  });
  // The camera button shows the view behind the car while it is held.
  if (gm._camera_Parent) {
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
