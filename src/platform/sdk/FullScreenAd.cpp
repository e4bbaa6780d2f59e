/*
 * Moves a full-screen ad through Idle, Loading, Loaded and Showing, then back to Idle. The phase
 * changes under the mutex, while events are raised outside it from worker tasks. Show moves to the
 * main thread, claims the ad and opens the overlay, whose end handler calls Ended; that frees the
 * phase, lifts the pause and has a worker call Deliver. Subclasses supply the look through
 * MakeSpec.
 */
#include "platform/sdk/FullScreenAd.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/sdk/SdkDispatcher.h"

namespace hl {

void FullScreenAd::LoadAd(const AdRequest&) {
  {
    std::lock_guard lock(mutex);
    // Loaded is not refused: loading again takes the ad back to Loading, and if that load fails it
    // ends up Idle.
    if (phase == Phase::Destroyed || phase == Phase::Loading || phase == Phase::Showing) return;
    phase = Phase::Loading;
  }
  const std::optional<AdError> failure = AdNetworkSdk::DecideLoad(unit);
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  const bool scheduled = AdNetworkSdk::RunOnWorker(AdNetworkSdk::Behaviour().loadSeconds, [weak, failure] {
    std::shared_ptr<FullScreenAd> self = weak.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mutex);
      if (self->phase != Phase::Loading) return;  // destroyed meanwhile
      self->phase = failure ? Phase::Idle : Phase::Loaded;
    }
    if (failure)
      self->OnAdFailedToLoad.Invoke(*failure);
    else
      self->OnAdLoaded.Invoke();
  });
  // No task will answer this load, so the phase goes back to let LoadAd be tried again.
  if (!scheduled) {
    std::lock_guard lock(mutex);
    phase = Phase::Idle;
  }
}

bool FullScreenAd::IsLoaded() const {
  std::lock_guard lock(mutex);
  return phase == Phase::Loaded;
}

bool FullScreenAd::IsShowing() const {
  std::lock_guard lock(mutex);
  return phase == Phase::Showing;
}

bool FullScreenAd::IsDestroyed() const {
  std::lock_guard lock(mutex);
  return phase == Phase::Destroyed;
}

// Only the phase changes here. An overlay already on screen stays until it ends, and the worker
// tasks check the phase before raising their events.
void FullScreenAd::Destroy() {
  std::lock_guard lock(mutex);
  phase = Phase::Destroyed;
}

void FullScreenAd::Show() {
  if (SdkDispatcher::IsMainThread()) {
    ShowOnMainThread();
    return;
  }
  // The strong pointer keeps the ad alive until the main thread has shown it. It requires an ad
  // that is already owned by a shared pointer.
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  AdNetworkSdk::RunOnMainThread([self] { self->ShowOnMainThread(); });
}

void FullScreenAd::ShowOnMainThread() {
  enum class Verdict { Show, Gone, NotLoaded, OnScreen, OtherAdUp } verdict;
  {
    std::lock_guard lock(mutex);
    if (phase == Phase::Destroyed)
      verdict = Verdict::Gone;
    else if (phase == Phase::Showing)
      verdict = Verdict::OnScreen;
    else if (phase != Phase::Loaded)
      verdict = Verdict::NotLoaded;
    else if (HouseAdOverlay::Current())
      verdict = Verdict::OtherAdUp;
    else
      verdict = Verdict::Show;
    // Set under the same lock as the checks, so no other thread can destroy or reload the ad in
    // between. A refusal leaves the phase alone: an ad turned down because another is up stays
    // Loaded.
    if (verdict == Verdict::Show) phase = Phase::Showing;
  }
  switch (verdict) {
    case Verdict::Show:
      break;
    case Verdict::Gone:
      return;
    case Verdict::NotLoaded:
      return FailToShow(AdErrorCode::NotReady, "The ad is not loaded");
    case Verdict::OnScreen:
      return FailToShow(AdErrorCode::NotReady, "The ad is already on screen");
    case Verdict::OtherAdUp:
      return FailToShow(AdErrorCode::AlreadyShowing, "Another full-screen ad is on screen");
  }
  const AdNetworkBehaviour behaviour = AdNetworkSdk::Behaviour();
  // Handed to Ended with the handler, so the resume matches this pause even if the behaviour
  // settings change while the ad is up.
  const bool pause = behaviour.pauseApplicationWhileShowing && Engine::Current();
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  // The end handler owns a reference, which keeps the ad alive while its overlay is on screen.
  HouseAdOverlay::Open(MakeSpec(behaviour), [self, pause](HouseAdEnd end) { self->Ended(end, pause); });
  AdNetworkSdk::RunOnWorker(0.0f, [self] {
    if (!self->IsDestroyed()) self->OnAdFullScreenContentOpened.Invoke();
  });
  if (pause) Engine::Current()->SetApplicationPause(true);
}

void FullScreenAd::FailToShow(AdErrorCode code, std::string message) {
  Debug::LogWarning("ads: cannot show ", unit, ": ", message);
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  // The message is moved only here, after the log line above has used it.
  AdNetworkSdk::RunOnWorker(0.0f, [self, error = AdError{code, std::move(message)}] {
    if (!self->IsDestroyed()) self->OnAdFullScreenContentFailed.Invoke(error);
  });
}

void FullScreenAd::Ended(HouseAdEnd end, bool pausedApplication) {
  {
    std::lock_guard lock(mutex);
    // An ad destroyed while on screen keeps its Destroyed phase.
    if (phase == Phase::Showing) phase = Phase::Idle;  // used up
  }
  // Cut short by the engine shutting down: nobody is left to hear of it.
  if (end == HouseAdEnd::Interrupted) return;
  // The application resumes before the closing event is queued.
  if (pausedApplication && Engine::Current()) Engine::Current()->SetApplicationPause(false);
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  AdNetworkSdk::RunOnWorker(0.0f, [self, end] {
    if (!self->IsDestroyed()) self->Deliver(end);
  });
}

// Closed, WatchedToEnd and Skipped are treated alike here; Interrupted does not arrive because
// Ended returns first. A subclass that must tell the endings apart overrides this.
void FullScreenAd::Deliver(HouseAdEnd) { OnAdFullScreenContentClosed.Invoke(); }

// Fills in what the ad kinds share. Close delay, panel colour and video times keep the spec's
// defaults unless MakeSpec sets them.
HouseAdSpec FullScreenAd::BaseSpec(const AdNetworkBehaviour& behaviour) const {
  HouseAdSpec spec;
  spec.title = behaviour.productTitle;
  spec.sprite = behaviour.productSprite;
  spec.badge = AdNetworkSdk::IsTestAdUnit(unit) ? "Test Ad" : "Ad";
  spec.autoCloseSeconds = behaviour.autoCloseSeconds;
  return spec;
}

}  // namespace hl
