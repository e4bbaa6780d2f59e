/*
 * Queues jobs from any thread under one mutex and runs them in RunJobs, which BeginFrame calls for
 * what is due and Drain for everything. RunJobs moves jobs to scratch lists under the lock and
 * runs them after releasing it, worker jobs before main-thread jobs. Work queued by a running job
 * waits for the next pass.
 */
#include "platform/sdk/SdkDispatcher.h"

#include <algorithm>
#include <thread>

#include "platform/core/Time.h"

namespace hl {
namespace {
SdkDispatcher* gDispatcher = nullptr;
std::thread::id gMainThread = std::this_thread::get_id();
}  // namespace

SdkDispatcher::SdkDispatcher() {
  gDispatcher = this;
  gMainThread = std::this_thread::get_id();
}

bool SdkDispatcher::IsMainThread() { return std::this_thread::get_id() == gMainThread; }

SdkDispatcher::~SdkDispatcher() {
  // Draining comes before the pointer is cleared, so the last jobs can still reach the dispatcher
  // through Current().
  Drain();
  if (gDispatcher == this) gDispatcher = nullptr;
}

SdkDispatcher* SdkDispatcher::Current() { return gDispatcher; }

void SdkDispatcher::RunOnWorker(float delayRealSeconds, std::function<void()> work) {
  std::lock_guard lock(mutex);
  workerJobs.push_back({Time::unscaledTime() + delayRealSeconds, std::move(work)});
}

void SdkDispatcher::RunOnMainThread(std::function<void()> work) {
  std::lock_guard lock(mutex);
  mainJobs.push_back(std::move(work));
}

void SdkDispatcher::BeginFrame() { RunJobs(false); }

void SdkDispatcher::Drain() {
  while (PendingCount() > 0) RunJobs(true);
}

int SdkDispatcher::PendingCount() const {
  std::lock_guard lock(mutex);
  return static_cast<int>(workerJobs.size() + mainJobs.size());
}

void SdkDispatcher::RunJobs(bool all) {
  {
    std::lock_guard lock(mutex);
    const double now = Time::unscaledTime();
    for (std::size_t i = 0; i < workerJobs.size();) {
      // A job queued at 10.0 with delay 0.5 is due at 10.5: a frame at 10.4 leaves it, one at 10.5
      // takes it, and 1e-9 absorbs rounding.
      if (all || workerJobs[i].due <= now + 1e-9) {
        dueScratch.push_back(std::move(workerJobs[i]));
        workerJobs.erase(workerJobs.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    mainScratch.swap(mainJobs);
  }
  // Stable, so jobs due at the same moment keep their queuing order.
  std::stable_sort(dueScratch.begin(), dueScratch.end(),
                   [](const Job& a, const Job& b) { return a.due < b.due; });
  // Worker jobs run in the order they fell due, each on its own thread, outside the lock so that they
  // may schedule more work.
  for (Job& job : dueScratch) {
    std::thread worker(std::move(job.work));
    worker.join();
  }
  dueScratch.clear();
  for (auto& work : mainScratch) work();
  mainScratch.clear();
}

}  // namespace hl
