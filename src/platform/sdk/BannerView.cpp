/*
 * Keeps a banner's strip on screen in step with a few flags guarded by a mutex. LoadAd, Show, Hide
 * and Destroy change the flags, and Sync then moves to the main thread, where SyncOnMainThread
 * reads them afresh and builds, toggles or destroys the strip. Since the state is read on arrival
 * instead of being sent along, queued syncs settle on the latest state.
 */
#include "platform/sdk/BannerView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

// Anchor (and pivot) of a banner's corner or edge on the screen.
Vector2 AnchorOf(AdPosition position) {
  // x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top, so
  // TopRight is {1, 1}.
  switch (position) {
    case AdPosition::Top:
      return {0.5f, 1.0f};
    case AdPosition::Bottom:
      return {0.5f, 0.0f};
    case AdPosition::TopLeft:
      return {0.0f, 1.0f};
    case AdPosition::TopRight:
      return {1.0f, 1.0f};
    case AdPosition::BottomLeft:
      return {0.0f, 0.0f};
    case AdPosition::BottomRight:
      return {1.0f, 0.0f};
    case AdPosition::Center:
      return {0.5f, 0.5f};
  }
  return {0.5f, 0.5f};
}

}  // namespace

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::~BannerView() {
  // Dropped without Destroy: the strip must not stay behind. The last owner may be a worker thread.
  Ref<GameObject> leftover = strip;
  if (!leftover) return;
  if (SdkDispatcher::IsMainThread()) {
    hl::Destroy(leftover.Get());
  } else if (SdkDispatcher* dispatcher = SdkDispatcher::Current()) {
    // The task captures a copy of the reference and not this, because the banner no longer exists
    // when it runs. The object is looked up again since it may have been destroyed in between.
    dispatcher->RunOnMainThread([leftover] {
      if (GameObject* go = leftover.Get()) hl::Destroy(go);
    });
  }
}

void BannerView::LoadAd(const AdRequest&) {
  {
    std::lock_guard lock(mutex);
    // A call during a running load is dropped, so a banner has one load in flight at a time.
    if (destroyed || loading) return;
    loading = true;
  }
  // The outcome is settled when the load starts and is only delivered after loadSeconds.
  const std::optional<AdError> failure = AdNetworkSdk::DecideLoad(unit);
  // A weak pointer, so that a pending load does not keep a dropped banner alive.
  std::weak_ptr<BannerView> weak = weak_from_this();
  const bool scheduled = AdNetworkSdk::RunOnWorker(AdNetworkSdk::Behaviour().loadSeconds, [weak, failure] {
    std::shared_ptr<BannerView> self = weak.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mutex);
      self->loading = false;
      if (self->destroyed) return;
      // A failed refresh keeps the ad already on screen.
      if (!failure) self->loaded = true;
    }
    // The events are raised with the lock released: a handler may call Hide or IsLoaded, which
    // lock the same non-recursive mutex.
    if (failure) {
      self->OnBannerAdLoadFailed.Invoke(*failure);
    } else {
      self->OnBannerAdLoaded.Invoke();
      self->Sync();
    }
  });
  // With no task queued, nothing else would clear loading, and each later LoadAd would return at
  // once.
  if (!scheduled) {
    std::lock_guard lock(mutex);
    loading = false;
  }
}

void BannerView::Show() {
  {
    std::lock_guard lock(mutex);
    hidden = false;
  }
  Sync();
}

void BannerView::Hide() {
  {
    std::lock_guard lock(mutex);
    hidden = true;
  }
  Sync();
}

// Nothing clears the flag again, so a later Show or LoadAd cannot bring the banner back.
void BannerView::Destroy() {
  {
    std::lock_guard lock(mutex);
    destroyed = true;
  }
  Sync();
}

bool BannerView::IsLoaded() const {
  std::lock_guard lock(mutex);
  return loaded && !destroyed;
}

bool BannerView::IsVisible() const {
  std::lock_guard lock(mutex);
  return loaded && !hidden && !destroyed;
}

float BannerView::GetHeightInPixels() const { return static_cast<float>(size_.HeightInPixels()); }
float BannerView::GetWidthInPixels() const { return static_cast<float>(size_.WidthInPixels()); }

GameObject* BannerView::Strip() const {
  GameObject* go = strip.Get();
  return go && go->activeSelf() ? go : nullptr;
}

void BannerView::Sync() {
  if (SdkDispatcher::IsMainThread()) {
    SyncOnMainThread();
    return;
  }
  std::weak_ptr<BannerView> weak = weak_from_this();
  // The task holds a weak pointer too and does nothing if the banner is gone by then.
  AdNetworkSdk::RunOnMainThread([weak] {
    if (std::shared_ptr<BannerView> self = weak.lock()) self->SyncOnMainThread();
  });
}

void BannerView::SyncOnMainThread() {
  bool show, gone;
  {
    std::lock_guard lock(mutex);
    show = loaded && !hidden && !destroyed;
    gone = destroyed;
  }
  GameObject* go = strip.Get();
  if (gone) {
    if (go) hl::Destroy(go);
    strip.Reset();
    return;
  }
  // The strip is built the first time it has to be visible; a banner hidden before its load ends
  // gets none until Show.
  if (show && !go && Engine::Current()) {
    BuildStrip();
    go = strip.Get();
  }
  // Hide only deactivates the strip, so the next Show reuses it.
  if (go) go->SetActive(show);
}

void BannerView::BuildStrip() {
  GameObject* root = GameObject::Create("Banner " + unit);
  DontDestroyOnLoad(root);
  root->AddComponent<RectTransform>();
  // One canvas unit per density-independent pixel, so the strip has the banner's standard size.
  root->AddComponentWith<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    // At a density of 3, a strip 320 units wide covers 960 pixels.
    s.scaleFactor = AdSize::Density();
  });
  root->AddComponentWith<Canvas>([](Canvas& c) { c.sortingOrder = kSortingOrder; });

  GameObject* panel = GameObject::Create("Strip", &root->transform());
  RectTransform* rect = panel->AddComponent<RectTransform>();
  // With anchor and pivot equal, the strip's own edge or corner sits on the matching one of the
  // screen, which keeps it inside without an offset.
  rect->anchorMin = rect->anchorMax = rect->pivot = AnchorOf(position_);
  rect->sizeDelta = Vector2(static_cast<float>(size_.width), static_cast<float>(size_.height));
  Image* back = panel->AddComponent<Image>();  // a banner takes the touches that land on it
  back->color = Color(0.98f, 0.98f, 0.92f, 1.0f);

  GameObject* label = GameObject::Create("Label", &panel->transform());
  RectTransform* labelRect = label->AddComponent<RectTransform>();
  labelRect->Stretch();
  Text* text = label->AddComponent<Text>();
  text->text = AdNetworkSdk::IsTestAdUnit(unit) ? "Test Ad" : "Ad";
  text->fontSize = size_.height >= 100 ? 28 : 18;
  text->alignment = TextAnchor::MiddleCenter;
  text->bold = true;
  text->color = Color(0.1f, 0.1f, 0.1f, 1.0f);
  text->raycastTarget = false;
  strip = root;
}

}  // namespace hl
