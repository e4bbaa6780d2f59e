#include "content/TutorialBuilder.h"

#include <algorithm>
#include <functional>

#include "content/GamePlayHud.h"
#include "content/TutorialAutopilot.h"
#include "content/TutorialKeys.h"
#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "environment/DisableAfter.h"
#include "menu/TutorialScript.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "race_screens/GameplayUI.h"

namespace hl {

namespace {

const Color kHintPanel{0.04f, 0.06f, 0.11f, 0.9f};
const Color kHintTitle{1.0f, 0.84f, 0.2f, 1.0f};
const Color kHintLine{1.0f, 1.0f, 1.0f, 1.0f};
const Color kHintStep{0.7f, 0.75f, 0.85f, 1.0f};
const Color kMarker{1.0f, 0.84f, 0.2f, 1.0f};

constexpr Vector2 kPanelSize{440.0f, 156.0f};
constexpr float kArrowSize = 72.0f;
// A low control's arrow sits this far towards the screen's middle, clear of a control stacked above the
// one it points at (the nitro over the brake).
constexpr float kArrowLean = 12.0f;
constexpr float kArrowGap = 18.0f;  // between the arrow and the ring, more than the arrow's nudge
constexpr float kScreenMargin = 24.0f;
constexpr float kThumbRowTop = 200.0f;  // reference units from the bottom edge
// A low control's panel starts this far on the screen-edge side of the control's middle and runs towards
// the screen's middle, clear of the controls on the other side.
constexpr float kPanelLean = 20.0f;
// The ring sprite's outer edge is at 48 % of the image's side: this size just clears a square button's
// corners.
constexpr float kRingScale = 1.45f;
constexpr float kRingOuterEdge = 0.48f;
// A pulse and a nudge a player notices on a frozen screen; real time, since the race stands still.
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kNudge = 14.0f;
constexpr float kNudgeSeconds = 0.4f;
constexpr float kNoticeSeconds = 3.0f;

// Where a control sits, in the units of the full-screen panel it lives in: the corner it is anchored to
// and its centre and size relative to that corner. The hints use the same corner, so they stay with the
// control on any screen shape.
struct ControlSpot {
  Vector2 anchor{0.0f, 0.0f};
  Vector2 centre{0.0f, 0.0f};
  Vector2 size{0.0f, 0.0f};
};

Vector2 CentreOf(const RectTransform& r) {
  return r.anchoredPosition + r.sizeDelta * (Vector2(0.5f) - r.pivot);
}

// A control inside a holder that is itself pinned to a corner (the nitro button in its gauge ring) is
// measured from the holder's corner, so the spot is always relative to a corner of the full-screen panel.
ControlSpot SpotOf(const Button& button) {
  const RectTransform* r = button.GetComponent<RectTransform>();
  ControlSpot spot;
  if (!r) return spot;
  spot.anchor = r->anchorMin;
  spot.size = r->sizeDelta;
  spot.centre = CentreOf(*r);
  for (Transform* up = r->transform().parent(); up; up = up->parent()) {
    const RectTransform* holder = up->gameObject()->GetComponent<RectTransform>();
    if (!holder || holder->anchorMin != holder->anchorMax) break;  // a stretched panel: done
    spot.centre = CentreOf(*holder) + holder->sizeDelta * (spot.anchor - Vector2(0.5f)) + spot.centre;
    spot.anchor = holder->anchorMin;
  }
  return spot;
}

// Above the row of thumb controls (the nitro): there is no room for a hint over it.
bool IsHigh(const ControlSpot& spot) { return spot.centre.y - spot.size.y * 0.5f > kThumbRowTop; }

// The hint panel stays inside the screen edge next to the control's corner.
float KeepOnScreen(float x, float anchorX) {
  const float half = kPanelSize.x * 0.5f;
  if (anchorX <= 0.0f) return std::max(x, kScreenMargin + half);
  if (anchorX >= 1.0f) return std::min(x, -kScreenMargin - half);
  return x;
}

float RingSide(const ControlSpot& spot) { return std::max(spot.size.x, spot.size.y) * kRingScale; }
// The ring's outer edge at the top of its pulse.
float RingRadius(const ControlSpot& spot) { return RingSide(spot) * kRingOuterEdge * kPulseScale; }

ui::Place Centred(const ControlSpot& spot, Vector2 centre, Vector2 size) {
  return ui::Place{spot.anchor, centre, size, {0.5f, 0.5f}};
}

// Low controls get their arrow above them, pointing down, and the panel above that, leaning towards the
// screen's middle; a high control (the nitro) gets the arrow on its left and the panel beside it.
void BuildHint(Transform& hint, const ControlSpot& spot, const TaughtControl& step, int number, int count) {
  const float armLength = RingRadius(spot) + kArrowGap + kArrowSize * 0.5f;
  Vector2 arrowAt, panelAt, nudge;
  float arrowTurn = 0.0f;
  const char* arrowSprite = sprite::kArrowRight;
  const float inward = spot.anchor.x >= 1.0f ? -1.0f : 1.0f;
  if (IsHigh(spot)) {
    arrowAt = spot.centre - Vector2(armLength, 0.0f);
    panelAt = {arrowAt.x - kArrowSize * 0.5f - kArrowGap - kPanelSize.x * 0.5f, spot.centre.y};
    nudge = {kNudge, 0.0f};
  } else {
    arrowAt = spot.centre + Vector2(inward * kArrowLean, armLength);
    panelAt = {spot.centre.x + inward * (kPanelSize.x * 0.5f - kPanelLean),
               arrowAt.y + kArrowSize * 0.5f + kArrowGap + kPanelSize.y * 0.5f};
    arrowSprite = sprite::kArrowLeft;
    arrowTurn = 90.0f;  // the left arrow turned a quarter anticlockwise points down
    nudge = {0.0f, -kNudge};
  }
  panelAt.x = KeepOnScreen(panelAt.x, spot.anchor.x);

  Image* arrow =
      ui::MakeImage("Arrow", hint, Centred(spot, arrowAt, {kArrowSize, kArrowSize}), kMarker, arrowSprite);
  arrow->type = Image::Type::Simple;
  arrow->preserveAspect = true;
  arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, arrowTurn});
  Tweens::LocalMove(arrow->transform(), {nudge.x, nudge.y, 0.0f}, kNudgeSeconds)
      .SetRelative()
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetUpdate(true);

  Image* panel = ui::MakeImage("Panel", hint, Centred(spot, panelAt, kPanelSize), kHintPanel, sprite::kPanel);
  Transform& p = panel->transform();
  const float inner = kPanelSize.x - 40.0f;
  ui::MakeText("Step", p, {{0.0f, 1.0f}, {20.0f, -12.0f}, {inner, 24.0f}},
               "STEP " + std::to_string(number) + " OF " + std::to_string(count), 18, kHintStep,
               TextAnchor::UpperLeft, true);
  if (!step.keyName.empty())
    ui::MakeText("Key", p, {{0.0f, 1.0f}, {20.0f, -12.0f}, {inner, 24.0f}}, "KEY: " + step.keyName, 18,
                 kHintStep, TextAnchor::UpperRight, true);
  ui::MakeText("Title", p, {{0.0f, 1.0f}, {20.0f, -36.0f}, {inner, 46.0f}}, step.title, 36, kHintTitle,
               TextAnchor::UpperLeft, true);
  ui::MakeText("Line", p, {{0.5f, 0.0f}, {0.0f, 12.0f}, {inner, 62.0f}}, step.line, 24, kHintLine,
               TextAnchor::LowerLeft);
}

GameObject* BuildMarker(Transform& parent, const ControlSpot& spot) {
  const float side = RingSide(spot);
  Image* ring =
      ui::MakeImage("Marker", parent, Centred(spot, spot.centre, {side, side}), kMarker, sprite::kRing);
  ring->type = Image::Type::Simple;
  Tweens::Scale(ring->transform(), kPulseScale, kPulseSeconds)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetUpdate(true);
  return ring->gameObject();
}

// The control and any hidden group it sits in (the nitro button's holder).
void ShowWithParents(GameObject& object) {
  for (Transform* t = &object.transform(); t && !t->gameObject()->activeInHierarchy(); t = t->parent())
    t->gameObject()->SetActive(true);
}

// The control performs its own step only: a press of another taught control while a hint waits, or in
// the play between two hints, leaves the tutorial where it is.
void BindStep(Button& button, TutorialScript& script, int step) {
  Ref<TutorialScript> tutorial(&script);
  button.onPointerDown.Add(&script, std::function<void()>([tutorial, step] {
    TutorialScript* t = tutorial.Get();
    if (t && t->isActiveAndEnabled() && t->Index == step) t->PerfromAction();
  }));
}

GameObject* BuildCompletionNotice(Transform& hud) {
  Image* banner = ui::MakeImage("TutorialCompletionNotification", hud,
                                {{0.5f, 0.5f}, {0.0f, -20.0f}, {360.0f, 100.0f}}, kHintPanel, sprite::kPanel);
  ui::MakeText("Title", banner->transform(), {{0.5f, 1.0f}, {0.0f, -10.0f}, {340.0f, 42.0f}},
               "CONTROLS LEARNED!", 30, kHintTitle, TextAnchor::UpperCenter, true);
  ui::MakeText("Line", banner->transform(), {{0.5f, 0.0f}, {0.0f, 10.0f}, {340.0f, 30.0f}},
               "Good luck in the race", 22, kHintLine, TextAnchor::LowerCenter);
  banner->gameObject()->AddComponent<DisableAfter>()->Time = kNoticeSeconds;
  banner->gameObject()->SetActive(false);
  return banner->gameObject();
}

}  // namespace

std::vector<TaughtControl> ArcadeTutorialSteps(const GamePlayHud& hud) {
  return {
      {hud.arcade.left, "STEER LEFT", "Your car speeds up on its own. Hold this button to turn left.",
       "Tutorial_SteerLeft", KeyCode::LeftArrow, "LEFT ARROW"},
      {hud.arcade.right, "STEER RIGHT", "Hold this button to turn right.", "Tutorial_SteerRight",
       KeyCode::RightArrow, "RIGHT ARROW"},
      {hud.arcade.brake, "BRAKE", "Hold to slow down for sharp turns. Keep holding to reverse.",
       "Tutorial_Brake", KeyCode::DownArrow, "DOWN ARROW"},
      {hud.nitro, "NITRO", "Tap for a burst of speed when the gauge is full.", "Tutorial_Nitro", KeyCode::N,
       "N"},
  };
}

ControlsTutorial BuildControlsTutorial(const std::string& name, GameObject& layer,
                                       const std::vector<TaughtControl>& steps) {
  ControlsTutorial out;
  RectTransform* root = ui::MakeStretched(name, layer.transform());
  GameObject* object = root->gameObject();
  object->SetActive(false);  // the HUD shows it
  out.script = object->AddComponent<TutorialScript>();
  auto* keys = object->AddComponent<TutorialKeys>();
  keys->tutorial = out.script;
  std::vector<const TaughtControl*> usable;
  for (const TaughtControl& step : steps) {
    if (step.button)
      usable.push_back(&step);
    else
      Debug::LogWarning("controls tutorial '", name, "': the HUD has no button for \"", step.title, "\"");
  }
  const int count = static_cast<int>(usable.size());
  for (int i = 0; i < count; ++i) {
    const TaughtControl& step = *usable[static_cast<std::size_t>(i)];
    const ControlSpot spot = SpotOf(*step.button);
    TutorialAction action;
    action.Button = BuildMarker(root->transform(), spot);
    RectTransform* hint = ui::MakeStretched("Hint_" + step.title, root->transform());
    BuildHint(hint->transform(), spot, step, i + 1, count);
    action.Parent = hint->gameObject();
    action.AnalyticEvent = step.analyticEvent;
    // A control the HUD keeps hidden under the tutorial (the nitro) comes up when its step does.
    Ref<GameObject> control(step.button->gameObject());
    action.actionOnDisable.Add(out.script, std::function<void()>([control] {
                                 if (GameObject* c = control.Get()) ShowWithParents(*c);
                               }));
    action.Button->SetActive(false);
    action.Parent->SetActive(false);
    out.script->tutorialActions.push_back(std::move(action));
    BindStep(*step.button, *out.script, i);
    keys->keys.push_back(step.key);
    out.taught.push_back(step.button);
  }
  if (TutorialAutopilot::Enabled) {
    object->AddComponentWith<TutorialAutopilot>([&](TutorialAutopilot& pilot) {
      pilot.tutorial = out.script;
      pilot.controls = out.taught;
    });
  }
  return out;
}

void BuildGamePlayTutorials(const GamePlayHud& hud) {
  if (!hud.hudCanvas || !hud.gameplay) {
    Debug::LogError("controls tutorial: the race HUD is missing; no tutorial is built");
    return;
  }
  // Over the controls: the layer is the HUD canvas's last child, so it draws above them. The HUD never
  // starts a stunt-controls tutorial, so only the arcade one is built.
  RectTransform* layer = ui::MakeStretched("ControlTutorials", hud.hudCanvas->transform());
  GameplayUI& ui = *hud.gameplay;
  TutorialScript* arcade =
      BuildControlsTutorial("ArcadeControl_UI_Tutorial", *layer->gameObject(), ArcadeTutorialSteps(hud))
          .script;
  ui.ArcadeControl_UI_Tutorial = arcade ? arcade->gameObject() : nullptr;
  if (!ui.TutorialCompletionNotification)
    ui.TutorialCompletionNotification = BuildCompletionNotice(hud.hudCanvas->transform());
}

}  // namespace hl
