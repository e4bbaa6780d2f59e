#include "content/GamePlayHud.h"

#include <functional>

#include "content/RaceScreensBuilder.h"
#include "content/SceneWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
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

// Sort orders, bottom to top: the HUD under the screens that cover it (RaceScreenOrder).
constexpr int kHudOrder = 0;
constexpr int kSkipOrder = 5;

const Color kPanel{0.05f, 0.07f, 0.12f, 0.65f};
const Color kControl{1.0f, 1.0f, 1.0f, 0.35f};
const Color kAccelerator{0.25f, 0.85f, 0.35f, 0.55f};
const Color kBrake{0.9f, 0.25f, 0.2f, 0.55f};
const Color kNitro{0.2f, 0.6f, 1.0f, 0.6f};
const Color kGaugeSingle{0.3f, 0.8f, 1.0f, 1.0f};
const Color kGaugeDouble{1.0f, 0.55f, 0.1f, 1.0f};

Transform* T(GameObject* o) { return &o->transform(); }
Transform* T(Component* c) { return &c->transform(); }

void BuildStandings(Transform* hud, PositionManager& standings) {
  Image* panel = MakeImage("PositionPanel", hud, {kTopLeft, {24, -24}, {230, 96}}, kPanel);
  standings.PlayerPositiontxt =
      MakeText("PlayerPosition", T(panel), {kLeft, {16, 0}, {100, 80}}, "1", 64, TextAnchor::MiddleRight);
  standings.PlayerPositiontxt->bold = true;
  standings.TotalCarsText =
      MakeText("TotalCars", T(panel), {kRight, {-16, -8}, {110, 50}}, "/1", 36, TextAnchor::MiddleLeft);
}

void BuildClock(Transform* hud, GameplayUI& ui) {
  Image* panel = MakeImage("TimerPanel", hud, {kTop, {0, -20}, {250, 76}}, kPanel);
  ui.TimerPanel = panel->gameObject();
  ui.Min = MakeText("Min", T(panel), {kLeft, {10, 0}, {105, 70}}, "00", 52, TextAnchor::MiddleRight);
  MakeText("Colon", T(panel), {kCenter, {0, 2}, {30, 70}}, ":", 52, TextAnchor::MiddleCenter);
  ui.Sec = MakeText("Sec", T(panel), {kRight, {-10, 0}, {105, 70}}, "00", 52, TextAnchor::MiddleLeft);
}

void BuildProgress(Transform* hud, GameplayUI& ui, PositionManager& standings) {
  Image* bar = MakeImage("ProgressBar", hud, {kTop, {0, -106}, {380, 34}}, kPanel);
  ui.ProgressBar = bar->gameObject();
  MakeText("Caption", T(bar), {kLeft, {12, 0}, {160, 30}}, "TRACK", 22, TextAnchor::MiddleLeft);
  standings.LevelProgressTxt =
      MakeText("LevelProgress", T(bar), {kRight, {-12, 0}, {120, 30}}, "0%", 24, TextAnchor::MiddleRight);
  ui.ProgressBar->SetActive(false);  // the race rules show it unless rounds eliminate cars
}

void BuildCheckPoints(Transform* hud, GameplayUI& ui) {
  Image* panel = MakeImage("CP_Left_Panel", hud, {kLeft, {24, 90}, {230, 96}}, kPanel);
  ui.CP_Left_Panel = panel->gameObject();
  MakeText("Caption", T(panel), {kTop, {0, -6}, {220, 30}}, "CHECK POINTS", 22, TextAnchor::MiddleCenter);
  ui.CP_Left_Value =
      MakeText("CP_Left_Value", T(panel), {kBottom, {0, 6}, {220, 56}}, "0", 44, TextAnchor::MiddleCenter);
  ui.CP_Left_Panel->SetActive(false);  // only check-point races show it
}

void BuildMission(Transform* hud, GameplayUI& ui) {
  Image* panel = MakeImage("SecondaryMission_Panel", hud, {kRight, {-24, 90}, {230, 130}}, kPanel);
  MakeText("SecondaryMission_title", T(panel), {kTop, {0, -6}, {220, 56}}, "MISSION", 22,
           TextAnchor::MiddleCenter);
  MakeText("SecondaryMission_TargetVal", T(panel), {kBottomRight, {-16, 8}, {90, 56}}, "0", 36,
           TextAnchor::MiddleLeft);
  MakeText("Slash", T(panel), {kBottom, {0, 8}, {30, 56}}, "/", 36, TextAnchor::MiddleCenter);
  ui.SecondaryMission_CurrentVal =
      MakeText("SecondaryMission_CurrentVal", T(panel), {kBottomLeft, {16, 8}, {90, 56}}, "0", 36,
               TextAnchor::MiddleRight);
}

void BuildWrongWay(Transform* hud, GameplayUI& ui) {
  Image* sign = MakeImage("WrongWay", hud, {kCenter, {0, 150}, {440, 96}}, {0.85f, 0.1f, 0.1f, 0.8f});
  Text* text =
      MakeText("Label", T(sign), {kCenter, {0, 0}, {440, 96}}, "WRONG WAY", 56, TextAnchor::MiddleCenter);
  text->bold = true;
  ui.wrongWay = sign->gameObject();
  ui.wrongWay->SetActive(false);
}

void BuildTopButtons(Transform* hud, GameplayUI& ui) {
  ui.PauseBtn = MakeButton("PauseBtn", hud, {kTopRight, {-24, -24}, {96, 96}}, "II", kControl);
  ui.CamBtn = MakeButton("CamBtn", hud, {kTopRight, {-136, -24}, {96, 96}}, "CAM", kControl);
}

void BuildControls(Transform* hud, GamePlayHud& out) {
  GameObject* controls = MakeFullPanel("Controls", hud);
  out.controls = controls;
  out.gameplay->Controls = controls;
  // Thumb-sized: 150 reference units is about 2 cm on a phone held sideways.
  out.left = MakeButton("Left", T(controls), {kBottomLeft, {36, 36}, {150, 150}}, "<", kControl);
  out.right = MakeButton("Right", T(controls), {kBottomLeft, {210, 36}, {150, 150}}, ">", kControl);
  out.brake = MakeButton("Brake", T(controls), {kBottomRight, {-210, 36}, {150, 150}}, "BRAKE", kBrake);
  out.accelerator =
      MakeButton("Accelerator", T(controls), {kBottomRight, {-36, 36}, {150, 200}}, "GO", kAccelerator);
  out.nitro = MakeButton("Nos_btn", T(controls), {kBottomRight, {-120, 270}, {130, 130}}, "NOS", kNitro);
  out.gameplay->Nos_Filler =
      MakeGauge("Nos_Filler", T(out.nitro), {kCenter, {0, 0}, {150, 150}}, kGaugeSingle);
  out.gameplay->Nos_Filler2 =
      MakeGauge("Nos_Filler2", T(out.nitro), {kCenter, {0, 0}, {120, 120}}, kGaugeDouble);
}

void BuildSpeedometer(Transform* hud, GamePlayHud& out) {
  Image* dial = MakeImage("SpeedMeter", hud, {kBottom, {0, 24}, {210, 110}}, kPanel);
  MakeText("Speed_Text", T(dial), {kTop, {0, -4}, {200, 70}}, "0", 56, TextAnchor::MiddleCenter)->bold = true;
  MakeText("Unit", T(dial), {kBottom, {-40, 6}, {100, 30}}, "km/h", 22, TextAnchor::MiddleCenter);
  MakeText("GearNumber", T(dial), {kBottom, {50, 6}, {60, 30}}, "1", 26, TextAnchor::MiddleCenter);
  out.speedMeter = dial->gameObject()->AddComponent<SpeedMeterSettings>();
}

void BuildSkip(GamePlayHud& out) {
  out.skipCanvas = MakeScreenCanvas("SkipCanvas", kSkipOrder);
  out.skipButton =
      MakeButton("SkipBtn", T(out.skipCanvas), {kBottomRight, {-36, 36}, {200, 96}}, "SKIP", kControl);
}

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
  out.hudCanvas = MakeScreenCanvas("GameplayUI", kHudOrder);
  Transform* hud = T(out.hudCanvas);
  out.gameplay = out.hudCanvas->gameObject()->AddComponent<GameplayUI>();
  BuildStandings(hud, standings);
  BuildClock(hud, *out.gameplay);
  BuildProgress(hud, *out.gameplay, standings);
  BuildCheckPoints(hud, *out.gameplay);
  BuildMission(hud, *out.gameplay);
  BuildWrongWay(hud, *out.gameplay);
  BuildTopButtons(hud, *out.gameplay);
  BuildControls(hud, out);
  BuildSpeedometer(hud, out);
  BuildSkip(out);
  BuildScreens(out, global);
  return out;
}

void WireHud(const GamePlayHud& hud, GameManager& gm) {
  hud.gameplay->GM = &gm;
  WireRaceScreens({hud.complete, hud.pause, hud.scoreboard, hud.notification, hud.loading}, gm,
                  hud.gameplay->PauseBtn);
  Ref<GameManager> ref(&gm);
  Hold(hud.left, ref, &GameManager::ToggleLeft);
  Hold(hud.right, ref, &GameManager::ToggleRight);
  Hold(hud.accelerator, ref, &GameManager::StartAccelearation);
  Hold(hud.brake, ref, &GameManager::StartBrake);
  hud.nitro->onPointerDown.Add(hud.nitro, std::function<void()>([ref] {
                                 if (GameManager* g = ref.Get()) g->StartNOS();
                               }));
  hud.skipButton->onClick.Add(hud.skipButton, std::function<void()>([ref] {
                                if (GameManager* g = ref.Get()) g->Skip_Start_Cinamatics();
                              }));
}

}  // namespace hl
