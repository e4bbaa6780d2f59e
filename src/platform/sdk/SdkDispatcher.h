#pragma once
// Delivers the callbacks of the SDK stand-ins (analytics, ad networks) the way real SDKs do: on a thread
// other than the game's. Each callback is due after a delay of real time; the frame in which it falls due
// runs it on a worker thread and waits for it to finish, so the game code must still treat it as a call
// from another thread (set a flag, check it in a frame), while a headless run stays repeatable frame by
// frame whatever the machine's speed.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Engine.h"

namespace hl {

class SdkDispatcher : public EngineSystem {
 public:
  SdkDispatcher();
  ~SdkDispatcher() override;
  static SdkDispatcher* Current();
  // Whether the caller runs on the game's main thread (the one that made the dispatcher).
  static bool IsMainThread();

  // Thread-safe: SDK code may schedule from any thread.
  void RunOnWorker(float delayRealSeconds, std::function<void()> work);
  // Runs work on the main thread at the start of the next frame (a main-thread dispatcher).
  void RunOnMainThread(std::function<void()> work);

  void BeginFrame() override;
  // Runs everything still waiting, due or not (shutdown, tests).
  void Drain();
  int PendingCount() const;

 private:
  struct Job {
    double due;
    std::function<void()> work;
  };
  void RunJobs(bool all);
  mutable std::mutex mutex;
  std::vector<Job> workerJobs;
  std::vector<std::function<void()>> mainJobs;
  std::vector<Job> dueScratch;
  std::vector<std::function<void()>> mainScratch;
};

}  // namespace hl
