/*
 * Builds the race HUD as three canvases (the HUD, the skip button and the quit dialog) and records
 * what it makes in GamePlayHud, GameplayUI and PositionManager, so that race code reaches the
 * parts through fields and not by searching. Small helpers make the panels at fixed offsets from
 * the edges of their parent. KeepHudClear then regroups those panels by name and attaches the
 * components that move them out of each other's way. The off-screen pointer comes after that,
 * because its list of things to avoid is collected from the finished tree. Most panels start
 * hidden, and code that runs the race switches them on.
 */
#include "content/RaceHudBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/PositionManager.h"
#include "race_screens/ArrowPoint.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/KeepClear.h"
#include "race_screens/SpeedMeterSettings.h"

namespace hl {

namespace {

using ui::Place;

// Anchor points of the parent rectangle.
const Vector2 kTopLeft{0.0f, 1.0f};
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kTopRight{1.0f, 1.0f};
const Vector2 kLeft{0.0f, 0.5f};
const Vector2 kCenter{0.5f, 0.5f};
const Vector2 kBottomLeft{0.0f, 0.0f};
const Vector2 kBottom{0.5f, 0.0f};
const Vector2 kBottomRight{1.0f, 0.0f};

// Canvas sorting orders: the skip button lies over the HUD and the quit dialog covers both. By
// their own defaults the notification pop-up (50) and the loading screen (100) stay above all
// three.
constexpr int kHudOrder = 0;
constexpr int kSkipOrder = 5;
constexpr int kQuitOrder = 45;

const Color kPanel{0.05f, 0.07f, 0.12f, 0.72f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDim{0.75f, 0.8f, 0.9f, 1.0f};
const Color kAccent{1.0f, 0.82f, 0.25f, 1.0f};
const Color kControl{0.05f, 0.07f, 0.12f, 0.55f};
const Color kAccelerator{0.25f, 0.85f, 0.35f, 0.6f};
const Color kBrake{0.9f, 0.25f, 0.2f, 0.6f};
const Color kNitro{0.15f, 0.45f, 0.95f, 0.85f};
const Color kGaugeSingle{0.3f, 0.8f, 1.0f, 1.0f};
const Color kGaugeDouble{1.0f, 0.55f, 0.1f, 1.0f};
const Color kTrack{0.0f, 0.0f, 0.0f, 0.45f};
const Color kProgress{0.35f, 0.85f, 1.0f, 1.0f};
const Color kWarning{0.85f, 0.1f, 0.1f, 0.85f};

// Thumb-sized: 150 reference units is about 2 cm on a phone held sideways.
constexpr float kThumb = 150.0f;
// Gap between the touch controls and the screen edges.
constexpr float kEdge = 36.0f;

// Both overloads dereference their argument, so null has to be ruled out before the call.
Transform& T(Component* c) { return c->transform(); }
Transform& T(GameObject* o) { return o->transform(); }

// A single-line label that never wraps: HUD numbers must not break across lines.
Text* Label(const std::string& name, Transform& parent, const Place& place, const std::string& text, int size,
            Color color, TextAnchor alignment, bool bold = false) {
  Text* label = ui::MakeText(name, parent, place, text, size, color, alignment, bold);
  label->wrap = false;
  return label;
}

// Draws the sprite whole and in its own proportions, centred in `parent`; `size` is the side of
// the square it has to fit into.
Image* Icon(Transform& parent, const char* sprite, float size, Color color = kWhite) {
  Image* icon = ui::MakeImage("Icon", parent, {kCenter, {0, 0}, {size, size}}, color, sprite);
  icon->type = Image::Type::Simple;
  icon->preserveAspect = true;
  return icon;
}

// The icon takes 55 percent of the shorter side, so it fits buttons that are not square: a 160 by
// 210 pedal gets an 88-unit icon, a 100 by 100 button one of 55.
Button* IconButton(const std::string& name, Transform& parent, const Place& place, const char* icon,
                   Color color) {
  Button* button = ui::MakeButton(name, parent, place, "", color, kWhite, sprite::kButton);
  Icon(T(button), icon, 0.55f * std::min(place.size.x, place.size.y));
  return button;
}

// Makes a full-size container without an image of its own. KeepClearOfReadouts depends on that: it
// looks inside whatever has no Graphic.
GameObject* Group(const std::string& name, Transform& parent, bool active) {
  GameObject* group = ui::MakeStretched(name, parent)->gameObject();
  group->SetActive(active);
  return group;
}

// The panel goes to the HUD component, which shows and hides it, while the two numbers go to the
// standings, which write them.
void BuildStandings(Transform& panelRoot, GameplayUI& ui, PositionManager& standings) {
  Image* panel =
      ui::MakeImage("PositionPanel", panelRoot, {kTopLeft, {24, -24}, {250, 100}}, kPanel, sprite::kPanel);
  ui.PositionPanel = panel->gameObject();
  Label("Caption", T(panel), {kTopLeft, {14, -6}, {100, 24}}, "POS", 20, kDim, TextAnchor::MiddleLeft);
  const Vector2 left{0.0f, 0.5f};
  // The place is right-aligned and ends at 122, the slash covers 124 to 150, and the total starts
  // at 152 and is left-aligned. Both numbers thus stay close to the slash whether they have one
  // digit or two.
  standings.PlayerPositiontxt = Label("PlayerPosition", T(panel), {left, {14, -8}, {108, 80}, left}, "1", 64,
                                      kWhite, TextAnchor::MiddleRight, true);
  Label("Slash", T(panel), {left, {124, -14}, {26, 50}, left}, "/", 36, kDim, TextAnchor::MiddleCenter);
  standings.TotalCarsText =
      Label("TotalCars", T(panel), {left, {152, -14}, {84, 50}, left}, "1", 36, kDim, TextAnchor::MiddleLeft);
  ui.PositionPanel->SetActive(false);  // races with opponents show it
}

void BuildSecondGauge(Transform& panelRoot, GameplayUI& ui) {
  Image* gauge =
      ui::MakeImage("NitroGauge", panelRoot, {kTopLeft, {24, -134}, {250, 46}}, kPanel, sprite::kPanel);
  ui.Nos2_btn = ui::MakeImage("Nos2_btn", T(gauge), {kLeft, {6, 0}, {36, 36}}, kGaugeSingle, sprite::kNitro);
  ui.Nos2_btn->type = Image::Type::Simple;
  ui::MakeImage("Track", T(gauge), {kLeft, {48, 0}, {190, 20}}, kTrack, sprite::kBar);
  // The fill is 184 by 14 inside a 190 by 20 track and starts 3 units further in, which leaves a
  // rim of 3 units all round.
  ui.Nos_Filler2 =
      ui::MakeImage("Nos_Filler2", T(gauge), {kLeft, {51, 0}, {184, 14}}, kGaugeDouble, sprite::kBar);
  // A Filled image with its origin on the left: the bar grows rightwards with the fill amount, and
  // 0 leaves just the track in view.
  ui.Nos_Filler2->type = Image::Type::Filled;
  ui.Nos_Filler2->fillMethod = Image::FillMethod::Horizontal;
  ui.Nos_Filler2->fillOrigin = Image::kOriginLeft;
  ui.Nos_Filler2->SetFillAmount(0.0f);
}

void BuildClock(Transform& panelRoot, GameplayUI& ui) {
  Image* panel = ui::MakeImage("TimerPanel", panelRoot, {kTop, {0, -20}, {330, 84}}, kPanel, sprite::kPanel);
  ui.TimerPanel = panel->gameObject();
  const Vector2 left{0.0f, 0.5f};
  // Minutes, colon and seconds are separate labels. The minutes end at 106, where the colon
  // begins, and are right-aligned; the seconds start at 132 and are left-aligned, so the colon
  // keeps its place while the digits change width.
  ui.Min =
      Label("Min", T(panel), {left, {14, 0}, {92, 76}, left}, "0", 52, kWhite, TextAnchor::MiddleRight, true);
  Label("Colon", T(panel), {left, {106, 2}, {24, 76}, left}, ":", 52, kWhite, TextAnchor::MiddleCenter, true);
  ui.Sec = Label("Sec", T(panel), {left, {132, 0}, {184, 76}, left}, "0.00", 52, kWhite,
                 TextAnchor::MiddleLeft, true);
  ui.TimerPanel->SetActive(false);  // the race rules show it
}

// Under the track progress, in the middle, where no corner panel reaches on any screen shape and the
// clock's low-time pulse (it grows to 1.2 times) stays clear of it.
void BuildSplit(Transform& panelRoot, GamePlayHud& out) {
  // The progress bar ends at 112 + 44 = 156 below the top edge, so this panel at 166 leaves a gap
  // of 10.
  Image* panel = ui::MakeImage("BestSplit", panelRoot, {kTop, {0, -166}, {108, 56}}, kPanel, sprite::kPanel);
  out.splitPanel = panel->gameObject();
  out.splitText = Label("Split", T(panel), {kCenter, {0, 0}, {104, 56}}, "0.00", 28, kWhite,
                        TextAnchor::MiddleCenter, true);
  out.splitPanel->SetActive(false);
}

void BuildProgress(Transform& panelRoot, GameplayUI& ui, PositionManager& standings) {
  // Narrow enough to pass between the corner panels on a square screen.
  Image* root = ui::MakeImage("ProgressBar", panelRoot, {kTop, {0, -112}, {360, 44}}, kPanel, sprite::kPanel);
  ui.ProgressBar = root->gameObject();
  Label("Caption", T(root), {kLeft, {12, 0}, {84, 36}}, "TRACK", 20, kDim, TextAnchor::MiddleLeft, true);
  ui::ProgressBar bar = ui::MakeProgressBar("Bar", T(root), {kLeft, {98, 0}, {160, 20}}, kTrack, kProgress);
  // This bar is filled by scaling a transform in x, unlike the nitro gauges, which use a fill
  // amount. An x of 0 is an empty bar; y and z stay 1.
  ui.ProgressFill = bar.filler;
  bar.filler->SetLocalScale({0.0f, 1.0f, 1.0f});
  const Vector2 right{1.0f, 0.5f};
  // The number's right edge lies 34 units in from the panel's right side. The percent sign, 24
  // wide and 10 units in, begins at that same point, so the sign follows the last digit directly.
  standings.LevelProgressTxt = Label("LevelProgress", T(root), {right, {-34, 0}, {62, 36}, right}, "0", 26,
                                     kWhite, TextAnchor::MiddleRight, true);
  Label("Percent", T(root), {right, {-10, 0}, {24, 36}, right}, "%", 22, kDim, TextAnchor::MiddleLeft);
  ui.ProgressBar->SetActive(false);  // the race rules show it unless rounds eliminate cars
}

// The left column is stacked by hand with gaps of 10: the place covers 24 to 124, the nitro gauge
// 134 to 180, the side objective 190 to 260, and this panel starts at 270. A change in the height
// of one means moving those below it.
void BuildCheckPoints(Transform& panelRoot, GameplayUI& ui) {
  Image* panel =
      ui::MakeImage("CP_Left_Panel", panelRoot, {kTopLeft, {24, -270}, {220, 100}}, kPanel, sprite::kPanel);
  ui.CP_Left_Panel = panel->gameObject();
  Label("Caption", T(panel), {kTop, {0, -6}, {210, 28}}, "CHECK POINTS", 20, kDim, TextAnchor::MiddleCenter,
        true);
  ui.CP_Left_Value = Label("CP_Left_Value", T(panel), {kBottom, {0, 6}, {210, 58}}, "0", 46, kWhite,
                           TextAnchor::MiddleCenter, true);
  ui.CP_Left_Panel->SetActive(false);  // only check-point races show it
}

// Sits between the pause button, which ends at 124, and the quick-restart button, which starts at
// 280. This panel covers 136 to 268, leaving 12 units on either side.
void BuildMission(Transform& panelRoot, GameplayUI& ui) {
  Image* panel = ui::MakeImage("SecondaryMission_Panel", panelRoot, {kTopRight, {-24, -136}, {232, 132}},
                               kPanel, sprite::kPanel);
  ui.SecondaryMission_Panel = panel->gameObject();
  ui.SecondaryMission_title = ui::MakeText("SecondaryMission_title", T(panel), {kTop, {0, -6}, {220, 58}},
                                           "STUNTS\nPERFORMED", 20, kAccent, TextAnchor::MiddleCenter, true);
  const Vector2 bottom{0.5f, 0.0f};
  // The pivots make the two numbers meet the slash: the current value's right edge is 20 units
  // left of the centre, the target's left edge 20 units right of it, and the slash is 40 wide.
  ui.SecondaryMission_CurrentVal =
      Label("SecondaryMission_CurrentVal", T(panel), {bottom, {-20, 8}, {90, 56}, {1.0f, 0.0f}}, "0", 38,
            kWhite, TextAnchor::MiddleRight, true);
  Label("Slash", T(panel), {bottom, {0, 8}, {40, 56}}, "/", 34, kDim, TextAnchor::MiddleCenter);
  ui.SecondaryMission_TargetVal =
      Label("SecondaryMission_TargetVal", T(panel), {bottom, {20, 8}, {90, 56}, {0.0f, 0.0f}}, "0", 34, kDim,
            TextAnchor::MiddleLeft);
  ui.SecondaryMission_Panel->SetActive(false);  // shown with the controls when the race has a mission
}

// Three separate messages, hidden at first: the banner at the top, a smaller note in the left
// column and the notice that the controls are learnt. The first two start empty and get their text
// later; the third has a fixed text.
void BuildObjective(Transform& panelRoot, GameplayUI& ui) {
  Image* banner =
      ui::MakeImage("ObjectiveShow", panelRoot, {kTop, {0, -170}, {440, 84}}, kPanel, sprite::kPanel);
  ui.ObjectiveShow = banner->gameObject();
  // Made with ui::MakeText and not Label, which would switch wrapping off; an objective can be a
  // whole sentence.
  ui.ObjectText = ui::MakeText("ObjectText", T(banner), {kCenter, {0, 0}, {420, 76}}, "", 24, kWhite,
                               TextAnchor::MiddleCenter, true);
  ui.ObjectiveShow->SetActive(false);

  Image* note = ui::MakeImage("SideObectivePanel", panelRoot, {kTopLeft, {24, -190}, {276, 70}}, kPanel,
                              sprite::kPanel);
  ui.SideObectivePanel = note->gameObject();
  ui.SideObectiveText = ui::MakeText("SideObectiveText", T(note), {kCenter, {0, 0}, {260, 62}}, "", 18, kDim,
                                     TextAnchor::MiddleLeft);
  ui.SideObectivePanel->SetActive(false);

  // Just under the middle of the view: the clock and the progress above it move down to clear the banner,
  // and the nitro button comes close to the middle on a square screen.
  Image* learnt = ui::MakeImage("TutorialCompletionNotification", panelRoot, {kCenter, {0, -20}, {360, 70}},
                                {0.1f, 0.55f, 0.25f, 0.85f}, sprite::kPanel);
  Label("Text", T(learnt), {kCenter, {0, 0}, {340, 62}}, "CONTROLS LEARNT!", 30, kWhite,
        TextAnchor::MiddleCenter, true);
  ui.TutorialCompletionNotification = learnt->gameObject();
  ui.TutorialCompletionNotification->SetActive(false);
}

// In none of the groups that KeepHudClear makes, so the sign keeps its place near the middle when
// a banner pushes the top row down.
void BuildWrongWay(Transform& panelRoot, GameplayUI& ui) {
  Image* sign =
      ui::MakeImage("WrongWay", panelRoot, {kCenter, {0, 40}, {460, 100}}, kWarning, sprite::kPanel);
  Label("Label", T(sign), {kCenter, {0, 0}, {440, 90}}, "WRONG WAY", 58, kWhite, TextAnchor::MiddleCenter,
        true);
  ui.wrongWay = sign->gameObject();
  ui.wrongWay->SetActive(false);
}

void BuildTopButtons(Transform& panelRoot, GameplayUI& ui) {
  ui.PauseBtn =
      IconButton("PauseBtn", panelRoot, {kTopRight, {-24, -24}, {100, 100}}, sprite::kPause, kControl);
  ui.CamBtn =
      IconButton("CamBtn", panelRoot, {kTopRight, {-140, -24}, {100, 100}}, sprite::kCamera, kControl);
  // Smaller than its neighbours and under the mission panel, away from the thumbs on the camera and pause
  // buttons and from the clock, which a square screen brings close to the top corners.
  ui.QuickRestartBtn = IconButton("QuickRestartBtn", panelRoot, {kTopRight, {-24, -280}, {84, 84}},
                                  sprite::kRestart, kControl);
  ui.JugadiComplete =
      ui::MakeButton("JugadiComplete", panelRoot, {kTop, {0, -270}, {220, 96}}, "WIN", kControl);
  ui.JugadiComplete->gameObject()->SetActive(false);  // a tester's shortcut, never shown to players
}

// The pointer to an opponent off the screen: an arrow with the distance under it, shown once needed.
void BuildArrow(Transform& hud, GamePlayHud& out) {
  GameplayUI& ui = *out.gameplay;
  // The group, the pointer and the distance each start inactive, so showing the distance takes
  // switching on all three.
  GameObject* root = Group("Arrow_UI", hud, false);
  ui.Arrow_UI = root;
  out.arrow = root->AddComponent<ArrowPoint>();
  Image* arrow = ui::MakeImage("Pointer", T(root), {kCenter, {0, 0}, {64, 64}}, kAccent, sprite::kArrowRight);
  arrow->type = Image::Type::Simple;
  out.arrow->arrowPointerUI = arrow->gameObject()->GetComponent<RectTransform>();
  out.arrow->Distext = Label("Distance", T(root), {kCenter, {0, -44}, {90, 28}}, "0", 22, kWhite,
                             TextAnchor::MiddleCenter, true);
  // Made under the group and then hung on the pointer, so the distance travels with it. Passing
  // false keeps the local placement, 44 units below the pointer's centre.
  out.arrow->Distext->transform().SetParent(&arrow->transform(), false);
  arrow->gameObject()->SetActive(false);
  out.arrow->Distext->gameObject()->SetActive(false);
}

// Collects the outermost drawn rectangles under `group`. It does not go into a child that draws
// something, as the labels lie inside their panel's rectangle. Hidden children are collected too,
// since they may be shown later in the race.
void KeepClearOfReadouts(Transform& group, std::vector<RectTransform*>& out) {
  for (int i = 0; i < group.childCount(); ++i) {
    Transform& child = *group.GetChild(i);
    auto* r = child.gameObject()->GetComponent<RectTransform>();
    if (!r) continue;
    // Layout groups span the screen and draw nothing: what they hold is what shows.
    if (!child.gameObject()->GetComponent<Graphic>()) {
      KeepClearOfReadouts(child, out);
    } else if (std::find(out.begin(), out.end(), r) == out.end()) {
      // Buttons may already be in the list from KeepArrowClear's first pass; the search above
      // keeps them from being added twice.
      out.push_back(r);
    }
  }
}

// The pointer slides past every control and every readout of the race panel.
void KeepArrowClear(Transform& hud, Transform& panelRoot, ArrowPoint& arrow) {
  // The `true` includes inactive objects. It is needed because the race panel and both control
  // sets are still switched off while the HUD is being built.
  std::vector<Button*> buttons;
  hud.gameObject()->GetComponentsInChildren<Button>(buttons, true);
  for (Button* b : buttons)
    if (auto* r = b->gameObject()->GetComponent<RectTransform>()) arrow.keepClear.push_back(r);
  // The panels sit in KeepHudClear's groups by now; these draw nothing, so the walk passes through
  // them to the panels themselves.
  KeepClearOfReadouts(panelRoot, arrow.keepClear);
}

// The dial is laid out round one point: the ring is 116 wide and starts at 12, so its centre is at
// 70. The gear texts, 60 wide and starting at 40, share that centre, and so does the needle's hub.
// Moving the ring means moving all of these.
void BuildSpeedometer(Transform& panelRoot, GamePlayHud& out) {
  Image* dial =
      ui::MakeImage("SpeedMeter", panelRoot, {kBottom, {0, 20}, {320, 136}}, kPanel, sprite::kPanel);
  auto* meter = dial->gameObject()->AddComponent<SpeedMeterSettings>();
  out.speedMeter = meter;
  const Vector2 left{0.0f, 0.5f};
  ui::MakeImage("RingTrack", T(dial), {left, {12, 0}, {116, 116}, left}, kTrack, sprite::kRing)->type =
      Image::Type::Simple;
  meter->Dial =
      ui::MakeGauge("Dial", T(dial), {left, {12, 0}, {116, 116}, left}, kGaugeSingle, sprite::kRing);
  // The hub is a point at the ring's centre that the tick turns about. The tick's pivot lies 2.1
  // times its height of 18 below its lower edge, so it reaches from 37.8 to 55.8 units out, just
  // inside the ring's outer radius of 58.
  RectTransform* hub = ui::MakeRect("NeedleHub", T(dial), {left, {70, 0}, {1, 1}, {0.5f, 0.5f}});
  // A tick riding on the ring, clear of the gear number in the middle.
  ui::MakeImage("Needle", T(hub), {kCenter, {0, 0}, {8, 18}, {0.5f, -2.1f}}, kAccent);
  // Points at the hub and not at the tick's image: turning the hub carries the tick round the
  // ring.
  meter->Needle = &T(hub);
  meter->NeedleZeroAngle = 0.0f;
  meter->NeedleFullAngle = -360.0f;  // with the dial: full circle at top speed
  Label("GearCaption", T(dial), {left, {40, -28}, {60, 20}, left}, "GEAR", 14, kDim,
        TextAnchor::MiddleCenter);
  meter->Gear_Text = Label("GearNumber", T(dial), {left, {40, 6}, {60, 44}, left}, "1", 36, kWhite,
                           TextAnchor::MiddleCenter, true);
  // The speed and its unit share the span from 134 to 310, both centred, so the unit stays under
  // the middle of the number whatever its length.
  meter->Speed_Text = Label("Speed_Text", T(dial), {left, {134, 12}, {176, 76}, left}, "0", 64, kWhite,
                            TextAnchor::MiddleCenter, true);
  Label("Unit", T(dial), {left, {134, -40}, {176, 26}, left}, "km/h", 22, kDim, TextAnchor::MiddleCenter);
}

Button* Pedal(const std::string& name, Transform& parent, const Place& place, const char* icon, Color color) {
  return IconButton(name, parent, place, icon, color);
}

// Makes one set of touch controls, hidden until its root is switched on. Without an accelerator
// that field is left as it was, so code that goes through a set has to test the button first, as
// KeepHudClear does.
HudControlSet BuildControlSet(const std::string& name, Transform& parent, bool withAccelerator) {
  HudControlSet set;
  set.root = Group(name, parent, false);
  Transform& root = T(set.root);
  set.left =
      Pedal("Left", root, {kBottomLeft, {kEdge, kEdge}, {kThumb, kThumb}}, sprite::kArrowLeft, kControl);
  // The left button covers 36 to 186 from the screen edge; this one starts at 36 + 150 + 24 = 210,
  // which leaves a gap of 24 between the thumbs' targets.
  set.right = Pedal("Right", root, {kBottomLeft, {kEdge + kThumb + 24, kEdge}, {kThumb, kThumb}},
                    sprite::kArrowRight, kControl);
  if (withAccelerator) {
    set.accelerator = Pedal("Accelerator", root, {kBottomRight, {-kEdge, kEdge}, {160, 210}},
                            sprite::kPedalAccelerator, kAccelerator);
    // Offsets run inwards from the right edge: the accelerator takes 36 to 196, and the brake
    // begins at 220.
    set.brake = Pedal("Brake", root, {kBottomRight, {-kEdge - 160 - 24, kEdge}, {160, 160}},
                      sprite::kPedalBrake, kBrake);
  } else {
    // With no accelerator beside it, the brake takes the corner itself and is larger, 180 against
    // 160.
    set.brake =
        Pedal("Brake", root, {kBottomRight, {-kEdge, kEdge}, {180, 180}}, sprite::kPedalBrake, kBrake);
  }
  return set;
}

// The nitro button sits above the pedals with its gauge ring around it; the ring is drawn first so that
// the button covers its middle and only the ring shows.
void BuildNitro(Transform& controls, GamePlayHud& out) {
  GameplayUI& ui = *out.gameplay;
  // The accelerator's top is at 36 + 210 = 246, so the nitro button at 272 clears it by 26 units.
  RectTransform* root = ui::MakeRect("NosButton", controls, {kBottomRight, {-60, 272}, {156, 156}});
  ui.NosButton = root->gameObject();
  ui::MakeImage("RingTrack", T(root), {kCenter, {0, 0}, {156, 156}}, kTrack, sprite::kRing)->type =
      Image::Type::Simple;
  ui.Nos_Filler =
      ui::MakeGauge("Nos_Filler", T(root), {kCenter, {0, 0}, {156, 156}}, kGaugeSingle, sprite::kRing);
  // A 112-unit button centred on a 156-unit ring leaves 22 units of the gauge showing all round.
  ui.Nos_btn =
      ui::MakeButton("Nos_btn", T(root), {kCenter, {0, 0}, {112, 112}}, "", kNitro, kWhite, sprite::kCircle);
  Icon(T(ui.Nos_btn), sprite::kNitro, 70.0f);
  out.nitro = ui.Nos_btn;
  ui.NosButton->SetActive(false);  // the race start shows it
}

// The container is active while both sets in it are hidden, so choosing the controls for a race
// means switching on one set's root. The nitro button belongs to the container and serves either
// set.
void BuildControls(Transform& hud, GamePlayHud& out) {
  GameplayUI& ui = *out.gameplay;
  GameObject* controls = Group("Controls", hud, true);
  out.controls = controls;
  ui.Controls = controls;
  out.arcade = BuildControlSet("ArcadeControlUI", T(controls), false);
  out.stunt = BuildControlSet("StuntControlUI", T(controls), true);
  ui.ArcadeControlUI = out.arcade.root;
  ui.StuntControlUI = out.stunt.root;
  // Refers to the arcade set's brake; the stunt set's brake is reached through `out.stunt`.
  ui.Brakes = out.arcade.brake->gameObject();
  BuildNitro(T(controls), out);
}

// On a canvas of its own, so it can show while the HUD's canvas is still disabled. Its height of
// 222 puts it one edge gap above the steering buttons, which end at 186.
void BuildSkip(GamePlayHud& out) {
  out.skipCanvas = ui::MakeScreenCanvas("SkipCanvas", kSkipOrder);
  out.skipButton = ui::MakeButton("SkipBtn", T(out.skipCanvas), {kBottomLeft, {kEdge, 222}, {240, 96}},
                                  "SKIP", {0.05f, 0.07f, 0.12f, 0.6f}, kWhite, sprite::kButton);
  Icon(T(out.skipButton), sprite::kNext, 40.0f)->transform().SetLocalPosition({78.0f, 0.0f, 0.0f});
  // The label is looked up by its name among the button's children; when there is none by that
  // name, nothing is moved.
  if (Transform* label = T(out.skipButton).Find("Label")) label->SetLocalPosition({-22.0f, 0.0f, 0.0f});
}

// Scales the dialog's panel from one size to another in 0.2 seconds. The path has to match the
// name of the image made in BuildQuit; the backdrop is not named in the clip and keeps its size.
AnimationClip QuitClip(const char* name, float from, float to) {
  AnimationClip clip(name);
  clip.Vec3("Panel", AnimProperty::LocalScale, {{0.0f, Vector3{from}}, {0.2f, Vector3{to}}});
  return clip;
}

Animator* BuildQuit(GamePlayHud& out) {
  out.quitCanvas = ui::MakeScreenCanvas("QuitConfirmation", kQuitOrder);
  ui::MakeStretchedImage("Backdrop", T(out.quitCanvas), {0.0f, 0.0f, 0.0f, 0.6f});
  Image* panel =
      ui::MakeImage("Panel", T(out.quitCanvas), {kCenter, {0, 0}, {600, 320}}, kPanel, sprite::kPanel);
  Label("Title", T(panel), {kTop, {0, -30}, {560, 70}}, "QUIT THE GAME?", 44, kWhite,
        TextAnchor::MiddleCenter, true);
  out.quitYes = ui::MakeButton("Yes", T(panel), {kBottom, {-130, 36}, {220, 100}}, "YES", kBrake, kWhite,
                               sprite::kButton);
  out.quitNo = ui::MakeButton("No", T(panel), {kBottom, {130, 36}, {220, 100}}, "NO", kAccelerator, kWhite,
                              sprite::kButton);
  // Sits on the canvas object because the clips find "Panel" from there. The clip names come from
  // GameplayUI's own constants, so both sides use the same names.
  Animator* animator = out.quitCanvas->gameObject()->AddComponent<Animator>();
  animator->AddClip(QuitClip(GameplayUI::InAnim, 0.8f, 1.0f));
  animator->AddClip(QuitClip(GameplayUI::OutAnim, 1.0f, 0.8f));
  // The dialog starts hidden with its animator and its canvas disabled; its objects stay active.
  animator->SetEnabled(false);
  out.quitCanvas->SetEnabled(false);
  return animator;
}

// Gives null when `parent` has no child of that name or the child has no RectTransform.
RectTransform* RectOf(Transform& parent, const char* name) {
  Transform* t = parent.Find(name);
  return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The top row goes below the small banner, in three groups that move as one (the clock with the track
// progress and the objective under it; the place with the nitro gauge; the pause and camera buttons with
// the mission); the objective then keeps clear of the corners' panels, and the speedometer of the touch
// controls, wherever the screen's shape puts them.
void KeepHudClear(Transform& panels, GamePlayHud& out) {
  // The members are found by object name. Renaming a panel in its builder without changing it here
  // leaves it out of its group without any error, because the loop skips names it cannot find.
  struct GroupDesc {
    const char* name;
    std::vector<const char*> members;
  };
  const GroupDesc groups[] = {
      {"TopLeftGroup", {"PositionPanel", "NitroGauge", "SideObectivePanel", "CP_Left_Panel"}},
      {"TopCentreGroup", {"TimerPanel", "BestSplit", "ProgressBar", "ObjectiveShow"}},
      {"TopRightGroup", {"PauseBtn", "CamBtn", "QuickRestartBtn", "SecondaryMission_Panel"}},
  };
  for (const GroupDesc& g : groups) {
    RectTransform* group = ui::MakeStretched(g.name, panels);
    std::vector<RectTransform*> pieces;
    for (const char* member : g.members) {
      RectTransform* piece = RectOf(panels, member);
      if (!piece) continue;
      // Keeps the local placement. As the group spans the whole panel, a piece anchored to a
      // corner stays where it was.
      piece->transform().SetParent(&group->transform(), false);
      pieces.push_back(piece);
    }
    // One component holds the group's pieces together, so a small banner pushes them down by a
    // common amount and the spacing inside the group is kept.
    group->gameObject()->AddComponentWith<KeepClear>([&](KeepClear& k) {
      k.banners = {BannerType::SmallBannerType};
      k.pieces = pieces;
      k.moves = {KeepClear::Move::Down};
    });
  }
  if (RectTransform* objective = RectOf(*panels.Find("TopCentreGroup"), "ObjectiveShow")) {
    // The panels have changed parent, so from here on they are looked up under their groups. The
    // groups are dereferenced without a test: these names have to match those in the table above.
    Transform& left = *panels.Find("TopLeftGroup");
    Transform& right = *panels.Find("TopRightGroup");
    objective->gameObject()->AddComponentWith<KeepClear>([&](KeepClear& k) {
      // The split panel is in the list because the two overlap as placed: it covers 166 to 222
      // below the top, while the objective starts at 170.
      k.others = {RectOf(left, "PositionPanel"),
                  RectOf(left, "NitroGauge"),
                  RectOf(left, "SideObectivePanel"),
                  RectOf(left, "CP_Left_Panel"),
                  RectOf(right, "PauseBtn"),
                  RectOf(right, "CamBtn"),
                  RectOf(right, "SecondaryMission_Panel"),
                  RectOf(right, "QuickRestartBtn"),
                  RectOf(*panels.Find("TopCentreGroup"), "BestSplit")};
      k.moves = {KeepClear::Move::Down};
    });
  }
  // The nitro button sits over the right pedals; where the screen is short, the mission panel reaches down
  // to it, and the button steps left.
  Transform& right = *panels.Find("TopRightGroup");
  // This moves the container, so the ring and the button step aside together.
  out.gameplay->NosButton->AddComponentWith<KeepClear>([&](KeepClear& k) {
    k.others = {RectOf(right, "SecondaryMission_Panel"), RectOf(right, "PauseBtn"), RectOf(right, "CamBtn"),
                RectOf(right, "QuickRestartBtn")};
    k.moves = {KeepClear::Move::Left};
  });
  GameObject* meter = out.speedMeter ? out.speedMeter->gameObject() : nullptr;
  // The speedometer has to stay the last step here, since without one the function ends at this
  // point.
  if (!meter) return;
  meter->AddComponentWith<KeepClear>([&](KeepClear& k) {
    // Takes the buttons of both sets, whichever one the race will use. The null test is for the
    // arcade set, which has no accelerator.
    for (const HudControlSet* set : {&out.arcade, &out.stunt})
      for (Button* b : {set->left, set->right, set->brake, set->accelerator})
        if (b) k.others.push_back(b->gameObject()->GetComponent<RectTransform>());
    if (out.nitro) k.others.push_back(out.gameplay->NosButton->GetComponent<RectTransform>());
    k.moves = {KeepClear::Move::Up};
  });
}

}  // namespace

// The order of the calls matters. BuildControls, BuildArrow and KeepHudClear go through
// `out.gameplay`, so the component is made before them. KeepHudClear needs the panels, both
// control sets, the nitro button and the speedometer; KeepArrowClear needs the arrow and the
// finished tree. A new panel belongs before KeepHudClear.
void BuildRaceHud(GamePlayHud& out, PositionManager& standings) {
  out.hudCanvas = ui::MakeScreenCanvas("GameplayUI", kHudOrder);
  out.hudCanvas->keyboardNavigation = false;  // its arrow keys steer; Escape pauses
  // The race start reveals the HUD; during loading and the countdown only the start sequence shows.
  out.hudCanvas->SetEnabled(false);
  Transform& hud = T(out.hudCanvas);
  // The quit panel's animator is known before the HUD component wakes, which listens to its clip ends.
  Animator* quitAnimator = BuildQuit(out);
  // These three references are set before the component wakes up. The panels below are filled in
  // afterwards, so code that runs on waking cannot count on them.
  out.gameplay = out.hudCanvas->gameObject()->AddComponentWith<GameplayUI>([&](GameplayUI& g) {
    g.canvas = out.hudCanvas;
    g.QuitCanvas = out.quitCanvas;
    g.animator = quitAnimator;
  });
  GameplayUI& ui = *out.gameplay;
  GameObject* panel = Group("ActualGamePlayPanel", hud, false);
  ui.ActualGamePlayPanel = panel;
  Transform& panels = T(panel);
  BuildStandings(panels, ui, standings);
  BuildSecondGauge(panels, ui);
  BuildClock(panels, ui);
  BuildSplit(panels, out);
  BuildProgress(panels, ui, standings);
  BuildCheckPoints(panels, ui);
  BuildMission(panels, ui);
  BuildObjective(panels, ui);
  BuildWrongWay(panels, ui);
  BuildTopButtons(panels, ui);
  BuildSpeedometer(panels, out);
  // The controls hang on the HUD beside the race panel and not inside it, so each can be shown or
  // hidden without the other.
  BuildControls(hud, out);
  KeepHudClear(panels, out);
  BuildArrow(hud, out);
  KeepArrowClear(hud, panels, *out.arrow);
  BuildSkip(out);
  // Added last under the HUD, so it draws over the panels, the controls and the pointer. It starts
  // fully transparent as well as inactive.
  ui.FadeImage = ui::MakeStretchedImage("FadeImage", hud, {0.0f, 0.0f, 0.0f, 0.0f});
  // A full-screen image that took part in raycasts would catch the presses meant for the buttons
  // beneath it, even while transparent.
  ui.FadeImage->raycastTarget = false;
  ui.FadeImage->gameObject()->SetActive(false);
}

}  // namespace hl
