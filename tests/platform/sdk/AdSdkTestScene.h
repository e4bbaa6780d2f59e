#pragma once
// An engine with input, interface events and the SDK dispatcher, for the ad network stand-ins. Callbacks
// are recorded with the thread and frame they arrived on; the fixture drains and resets the networks
// before anything it recorded into goes away.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/HouseAdOverlay.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/VideoAdsSdk.h"
#include "platform/ui/UiTestScene.h"

namespace hl {

struct AdCallbackLog {
  struct Entry {
    std::string what;
    std::thread::id thread;
    std::uint64_t frame;
  };
  mutable std::mutex mutex;
  std::vector<Entry> entries;

  void Add(const std::string& what) {
    std::lock_guard lock(mutex);
    entries.push_back({what, std::this_thread::get_id(), Time::frameCount()});
  }
  std::vector<std::string> Names() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.what);
    return names;
  }
  int Count(const std::string& what) const {
    std::lock_guard lock(mutex);
    int n = 0;
    for (const Entry& e : entries) n += e.what == what;
    return n;
  }
  bool AllOffThread(std::thread::id mainThread) const {
    std::lock_guard lock(mutex);
    for (const Entry& e : entries)
      if (e.thread == mainThread) return false;
    return !entries.empty();
  }
  void Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
  }
};

class AdSdkTest : public UiTest {
 protected:
  SdkDispatcher& dispatcher = engine.AddSystem<SdkDispatcher>();
  const std::thread::id mainThread = std::this_thread::get_id();
  AdCallbackLog log;

  AdSdkTest() {
    AdNetworkSdk::Reset();
    VideoAdsSdk::Reset();
    AdNetworkBehaviour quick;
    quick.initSeconds = 0.1f;
    quick.loadSeconds = 0.2f;
    quick.interstitialCloseDelaySeconds = 0.5f;
    quick.rewardedSeconds = 1.0f;
    AdNetworkSdk::Configure(quick);
    VideoAdsBehaviour video;
    video.initSeconds = 0.1f;
    video.loadSeconds = 0.2f;
    video.videoSeconds = 1.0f;
    VideoAdsSdk::Configure(video);
  }
  void TearDown() override {
    dispatcher.Drain();
    AdNetworkSdk::Reset();
    VideoAdsSdk::Reset();
    UiTest::TearDown();
  }
  // Runs frames of 0.02 s until the condition holds (at most `limit` frames); false if it never did.
  template <class F>
  bool FramesUntil(F condition, int limit = 500) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }
  void WaitFor(const std::string& what, int limit = 500) {
    EXPECT_TRUE(FramesUntil([&] { return log.Count(what) > 0; }, limit)) << "no " << what;
  }
};

}  // namespace hl
