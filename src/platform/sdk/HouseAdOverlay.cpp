/*
 * Covers the screen with a house ad and reports once how it ended. Open builds the object tree
 * from a spec and records the overlay as the current one; Update then counts real time, unlocks
 * the buttons and ends the ad when its video or auto-close time is up. Close, Skip and Update all
 * end through Finish, while OnDestroy handles a teardown from outside. The finished flag, shared
 * by these paths, keeps the handler from running twice.
 */
#include "platform/sdk/HouseAdOverlay.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

// Remembers the overlay opened last, which may already have finished; Current filters that case
// out.
Ref<HouseAdOverlay>& Showing() {
  static Ref<HouseAdOverlay> showing;
  return showing;
}

// Equal anchors give the element a fixed size placed relative to one point of its parent. Callers
// that want to fill the parent pass zeros and call Stretch afterwards.
RectTransform* Element(const char* name, Component& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  RectTransform* r = go->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return r;
}

Text* Label(const char* name, Component& parent, Vector2 anchor, Vector2 pos, Vector2 size,
            const std::string& text, int fontSize, Color color) {
  Text* t = Element(name, parent, anchor, pos, size)->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->bold = true;
  t->color = color;
  t->raycastTarget = false;
  return t;
}

Button* LabelledButton(const char* name, Component& parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       const char* text, int fontSize) {
  RectTransform* r = Element(name, parent, anchor, pos, size);
  Image* face = r->gameObject()->AddComponent<Image>();
  face->sprite = "button";
  face->type = Image::Type::Sliced;
  face->color = Color(0.15f, 0.15f, 0.2f, 1.0f);
  // Label turns its own raycast target off, so a press on the text lands on the button's face.
  Label("Label", *r, {0.5f, 0.5f}, {0, 0}, size, text, fontSize, Colors::White);
  return r->gameObject()->AddComponent<Button>();
}

}  // namespace

const char* HouseAdEndName(HouseAdEnd end) {
  switch (end) {
    case HouseAdEnd::Closed:
      return "Closed";
    case HouseAdEnd::WatchedToEnd:
      return "WatchedToEnd";
    case HouseAdEnd::Skipped:
      return "Skipped";
    case HouseAdEnd::Interrupted:
      return "Interrupted";
  }
  return "Interrupted";
}

// Does not look for an overlay that is already up; the caller asks Current first, as
// FullScreenAd::ShowOnMainThread does.
HouseAdOverlay* HouseAdOverlay::Open(const HouseAdSpec& spec, EndHandler onEnd) {
  GameObject* go = GameObject::Create("HouseAd");
  DontDestroyOnLoad(go);
  HouseAdOverlay* overlay = go->AddComponent<HouseAdOverlay>();
  overlay->spec_ = spec;
  overlay->onEnd_ = std::move(onEnd);
  // Build reads spec_, so the spec has to be stored before this call.
  overlay->Build();
  Showing() = overlay;
  return overlay;
}

HouseAdOverlay* HouseAdOverlay::Current() {
  HouseAdOverlay* overlay = Showing().Get();
  // A finished overlay counts as none although its object lives on to the end of the frame, so
  // another ad can open right away.
  return overlay && !overlay->finished ? overlay : nullptr;
}

void HouseAdOverlay::Build() {
  gameObject()->AddComponent<RectTransform>();
  gameObject()->AddComponentWith<CanvasScaler>([](CanvasScaler& s) {
    s.referenceResolution = Vector2(kReferenceWidth, kReferenceHeight);
    s.matchWidthOrHeight = 0.5f;
  });
  canvas_ = gameObject()->AddComponentWith<Canvas>([](Canvas& c) { c.sortingOrder = kSortingOrder; });

  // The backdrop is the raycast target that keeps every touch away from the game beneath.
  RectTransform* backdrop = Element("Backdrop", *this, {0, 0}, {0, 0}, {0, 0});
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.92f);

  RectTransform* panel = Element("Panel", *backdrop, {0.5f, 0.5f}, {0, -10}, {980, 600});
  Image* panelImage = panel->gameObject()->AddComponent<Image>();
  panelImage->sprite = "panel";
  panelImage->type = Image::Type::Sliced;
  panelImage->color = spec_.panelColor;

  title_ = Label("Title", *panel, {0.5f, 1.0f}, {0, -70}, {920, 100}, spec_.title, 52, Colors::White);
  Label("Badge", *panel, {0.0f, 1.0f}, {80, -24}, {140, 36}, spec_.badge, 22, Color(0.1f, 0.1f, 0.1f, 1));
  Image* product =
      Element("Product", *panel, {0.5f, 0.5f}, {0, 20}, {420, 260})->gameObject()->AddComponent<Image>();
  product->sprite = spec_.sprite;
  product->preserveAspect = true;
  product->raycastTarget = false;
  countdown_ = Label("Countdown", *panel, {0.5f, 0.0f}, {0, 160}, {700, 50}, "", 30, Colors::White);
  if (spec_.videoSeconds > 0.0f) BuildVideoControls(*panel);

  // A negative delay means no close button at all. Zero makes it usable at once, and a delay of 5
  // leaves it locked until Update has counted 5 seconds.
  if (spec_.closeDelaySeconds >= 0.0f) {
    close_ = LabelledButton("Close", *backdrop, {1.0f, 1.0f}, {-60, -60}, {88, 88}, "X", 48);
    close_->onClick.Add(this, [this] { Close(); });
    close_->SetInteractable(spec_.closeDelaySeconds <= 0.0f);
  }
  RefreshCountdown();
}

void HouseAdOverlay::BuildVideoControls(Component& panel) {
  RectTransform* track = Element("Progress", panel, {0.5f, 0.0f}, {0, 108}, {820, 28});
  Image* back = track->gameObject()->AddComponent<Image>();
  back->sprite = "bar";
  back->type = Image::Type::Sliced;
  back->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
  back->raycastTarget = false;
  RectTransform* fillRect = Element("Fill", *track, {0, 0}, {0, 0}, {0, 0});
  fillRect->Stretch();
  fill_ = fillRect->gameObject()->AddComponent<Image>();
  fill_->sprite = "bar";
  // The visible part grows from the left with the progress: 5 seconds into a 20-second video the
  // amount is 0.25.
  fill_->type = Image::Type::Filled;
  fill_->fillMethod = Image::FillMethod::Horizontal;
  fill_->fillOrigin = Image::kOriginLeft;
  fill_->color = Color(0.2f, 0.9f, 0.35f, 1.0f);
  fill_->raycastTarget = false;
  fill_->SetFillAmount(0.0f);
  // As with the close button, a negative delay leaves the button out and zero unlocks it from the
  // start.
  if (spec_.skipDelaySeconds >= 0.0f) {
    skip_ = LabelledButton("Skip", panel, {1.0f, 0.0f}, {-120, 48}, {180, 64}, "Skip", 32);
    skip_->onClick.Add(this, [this] { Skip(); });
    skip_->SetInteractable(spec_.skipDelaySeconds <= 0.0f);
  }
}

float HouseAdOverlay::progress() const {
  // An ad without a video counts as complete, which also avoids dividing by zero.
  if (spec_.videoSeconds <= 0.0f) return 1.0f;
  return Mathf::Clamp01(elapsed / spec_.videoSeconds);
}

void HouseAdOverlay::Update() {
  if (finished) return;
  // Unscaled time keeps the ad running when the game's time scale is zero.
  elapsed += Time::unscaledDeltaTime();
  if (close_) close_->SetInteractable(elapsed >= spec_.closeDelaySeconds);
  if (skip_) skip_->SetInteractable(elapsed >= spec_.skipDelaySeconds);
  if (fill_) fill_->SetFillAmount(progress());
  // Tested before the auto-close, so when both fall due in the same frame the ad counts as watched
  // to the end.
  if (spec_.videoSeconds > 0.0f && elapsed >= spec_.videoSeconds) {
    Finish(HouseAdEnd::WatchedToEnd);
    return;
  }
  // A negative value turns auto-close off. With a 15-second video and an auto-close of 5, the ad
  // ends as Skipped after 5 seconds; without a video it ends as Closed.
  if (spec_.autoCloseSeconds >= 0.0f && elapsed >= spec_.autoCloseSeconds) {
    Finish(spec_.videoSeconds > 0.0f ? HouseAdEnd::Skipped : HouseAdEnd::Closed);
    return;
  }
  RefreshCountdown();
}

void HouseAdOverlay::RefreshCountdown() {
  // Counts down to the end of the video if there is one, otherwise to the moment the close button
  // unlocks.
  const float left =
      spec_.videoSeconds > 0.0f ? spec_.videoSeconds - elapsed : spec_.closeDelaySeconds - elapsed;
  // Rounding up shows 5 for 4.2 seconds left and keeps 1 on screen until the time has run out. A
  // negative close delay gives 0, which leaves the text blank.
  const int second = left > 0.0f ? static_cast<int>(std::ceil(left)) : 0;
  if (second == shownSecond) return;  // the text is rebuilt only when the number changes
  shownSecond = second;
  if (spec_.videoSeconds > 0.0f)
    countdown_->text = (spec_.rewarded ? "Reward in " : "Video ends in ") + std::to_string(second) + " s";
  else
    countdown_->text = second > 0 ? "Close in " + std::to_string(second) : "";
}

void HouseAdOverlay::Close() {
  // Tested here as well, so a direct call obeys the delay just as a click does. With no close
  // button there is nothing to wait for and the ad ends.
  if (close_ && !close_->IsInteractable()) return;  // not before its delay
  Finish(HouseAdEnd::Closed);
}

void HouseAdOverlay::Skip() {
  // Follows the same rule as Close, with the skip button's delay.
  if (skip_ && !skip_->IsInteractable()) return;
  Finish(HouseAdEnd::Skipped);
}

void HouseAdOverlay::Finish(HouseAdEnd end) {
  if (finished) return;
  // Set before the handler runs, so inside the handler Current no longer returns this overlay.
  finished = true;
  // Gone from the screen and from hit-testing at once, though the object lives to the end of the frame.
  canvas_->SetEnabled(false);
  Destroy(gameObject());
  // Moving the handler into a local releases what it captured, such as the ad's shared pointer,
  // when this method returns.
  EndHandler handler = std::move(onEnd_);
  onEnd_ = nullptr;
  if (handler) handler(end);
}

// Also runs after a normal end, since Finish destroys the object; finished is set by then and
// nothing is reported again. On Interrupted, FullScreenAd::Ended frees the phase but raises no
// event.
void HouseAdOverlay::OnDestroy() {
  // Torn down from outside (the engine shutting down): the ad did not run its course.
  if (!finished) {
    finished = true;
    EndHandler handler = std::move(onEnd_);
    onEnd_ = nullptr;
    if (handler) handler(HouseAdEnd::Interrupted);
  }
}

}  // namespace hl
