#include "platform/ui/KeyboardNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEventSystem.h"

namespace hl {
namespace {

const Color kRingColor{1.0f, 0.82f, 0.1f, 1.0f};
constexpr int kKeyboardPointer = -2;  // the pointer id a key press reaches a widget with

struct Arrow {
  KeyCode key;
  Vector2 direction;
};
constexpr Arrow kArrows[] = {{KeyCode::LeftArrow, {-1.0f, 0.0f}},
                             {KeyCode::RightArrow, {1.0f, 0.0f}},
                             {KeyCode::UpArrow, {0.0f, 1.0f}},
                             {KeyCode::DownArrow, {0.0f, -1.0f}}};

Vector2 ScreenCentre() {
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f;
}

Rect ScreenRectOf(const Selectable& s) {
  const RectTransform* rt = s.GetComponent<RectTransform>();
  return rt ? rt->ScreenRect() : Rect{};
}

void Place(Image& side, Vector2 at, Vector2 size) {
  RectTransform* rt = side.GetComponent<RectTransform>();
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
}

}  // namespace

void KeyboardNavigator::BeginFrame() {
  // A touch or a click means the pointer is in use: the keyboard's focus goes until the next arrow key.
  for (int i = 0; i < Input::touchCount(); ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began) {
      focus.Reset();
      usingKeys = false;
      settling = 0.0f;
    }
  if (Selectable* f = focus.Get(); f && !IsCandidate(*f)) focus.Reset();
  const bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
  // A gamepad's A presses Up (the accelerator) together with Return: a press does not also move.
  for (const Arrow& a : kArrows)
    if (!press && Input::GetKeyDown(a.key)) {
      usingKeys = true;
      settling = 0.0f;
      Move(a.direction);
    }
  // A press with nothing focused shows where the focus is instead of pressing something unseen.
  const bool revealOnly = press && !focus.Get();
  if (press) usingKeys = true;
  // A pressed button that opened another screen took its focus along: the new screen gets one at once,
  // and again while it comes in (its buttons may only take touches at the end of its opening clip).
  if (usingKeys && !focus.Get()) settling = kSettleSeconds;
  if (settling > 0.0f) {
    settling -= Time::unscaledDeltaTime();
    // Not in the frame of a press: what is pressed is what the ring showed.
    if (Selectable* best = Nearest(ScreenCentre(), Vector2(0.0f)); best && !press) focus = best;
  }
  if (press && !revealOnly) Activate();
  ShowRing();
}

bool KeyboardNavigator::IsCandidate(Selectable& s) {
  if (!s.isActiveAndEnabled()) return false;
  // The canvas first: it turns away a race's controls, checked every frame, before the longer walks.
  const Canvas* canvas = s.gameObject()->GetComponentInParent<Canvas>();
  if (!canvas || !canvas->rootCanvas()->keyboardNavigation || !s.IsInteractable()) return false;
  const Rect r = ScreenRectOf(s);
  if (r.width < 1.0f || r.height < 1.0f) return false;
  const Vector2 c = r.center();
  if (c.x < 0.0f || c.y < 0.0f || c.x > static_cast<float>(Screen::width()) ||
      c.y > static_cast<float>(Screen::height()))
    return false;
  UIEventSystem* events = UIEventSystem::Current();
  return events && events->SelectableAt(c) == &s;
}

void KeyboardNavigator::GetCandidates(std::vector<Selectable*>& out) {
  out.clear();
  for (Selectable* s : Selectable::All())
    if (IsCandidate(*s)) out.push_back(s);
}

// With no direction, the candidate nearest `from`; otherwise the nearest one within a quarter turn of that
// way, a step aside counting twice a step ahead, so that the next widget in a row or column wins over a
// diagonal, and a key towards nothing leaves the focus where it is.
Selectable* KeyboardNavigator::Nearest(Vector2 from, Vector2 direction) {
  GetCandidates(candidates);
  // A screen's first choice wins where the focus is only being placed.
  if (direction == Vector2(0.0f) &&
      std::any_of(candidates.begin(), candidates.end(), [](const Selectable* s) { return s->keyboardFirst; }))
    std::erase_if(candidates, [](const Selectable* s) { return !s->keyboardFirst; });
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : candidates) {
    if (s == focus.Get() && direction != Vector2(0.0f)) continue;
    const Vector2 d = ScreenRectOf(*s).center() - from;
    float score = glm::length(d);
    if (direction != Vector2(0.0f)) {
      const float ahead = glm::dot(d, direction);
      const float aside = std::abs(d.x * direction.y - d.y * direction.x);
      if (ahead < 1.0f || aside > ahead) continue;  // outside the quarter turn that way
      score = ahead + 2.0f * aside;
    }
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

bool KeyboardNavigator::Move(Vector2 direction) {
  Selectable* current = focus.Get();
  Selectable* next =
      current ? Nearest(ScreenRectOf(*current).center(), direction) : Nearest(ScreenCentre(), Vector2(0.0f));
  if (!next) return false;
  focus = next;
  return true;
}

bool KeyboardNavigator::Activate() {
  Selectable* target = focus.Get();
  if (!target || !target->IsInteractable()) return false;
  const Vector2 at = ScreenRectOf(*target).center();
  const PointerEventData data{kKeyboardPointer, at, at, Vector2(0.0f)};
  // As a tap: down, up, then the click; a handler may hide or destroy the widget on the way.
  Ref<Selectable> held(target);
  target->OnPointerDown(data);
  if (Selectable* t = held.Get()) t->OnPointerUp(data);
  if (Selectable* t = held.Get(); t && t->IsInteractable()) t->OnPointerClick(data);
  return true;
}

void KeyboardNavigator::MakeRing() {
  GameObject* root = GameObject::Create("KeyboardFocus");
  root->AddComponent<RectTransform>();
  Canvas* canvas = root->AddComponent<Canvas>();  // no scaler: one canvas unit per screen pixel
  canvas->sortingOrder = kRingSortingOrder;
  canvas->keyboardNavigation = false;
  DontDestroyOnLoad(root);
  for (Image*& side : sides) {
    GameObject* go = GameObject::Create("Side", &root->transform());
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0.0f);
    side = go->AddComponent<Image>();
    side->color = kRingColor;
    side->raycastTarget = false;
  }
  ring = root;
}

void KeyboardNavigator::ShowRing() {
  Selectable* target = focus.Get();
  if (!target) {
    if (GameObject* r = ring.Get()) r->SetActive(false);
    return;
  }
  if (!ring.Get()) MakeRing();
  ring.Get()->SetActive(true);
  const float t = kRingThickness, out = kRingGap + kRingThickness;
  const Rect w = ScreenRectOf(*target);
  const Rect o{w.x - out, w.y - out, w.width + 2.0f * out, w.height + 2.0f * out};
  Place(*sides[0], {o.x, o.y}, {o.width, t});
  Place(*sides[1], {o.x, o.yMax() - t}, {o.width, t});
  Place(*sides[2], {o.x, o.y + t}, {t, o.height - 2.0f * t});
  Place(*sides[3], {o.xMax() - t, o.y + t}, {t, o.height - 2.0f * t});
}

}  // namespace hl
