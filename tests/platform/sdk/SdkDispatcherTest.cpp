/*
 * Checks that callbacks handed to the dispatcher run on the right thread and in the right frame,
 * with the worker's delay measured in real time even while game time stands still.
 */
#include <atomic>
#include <thread>

#include "TestEngine.h"
#include "platform/sdk/SdkDispatcher.h"

namespace hl {
namespace {

TEST_F(EngineTest, WorkerCallbacksRunOffTheMainThreadInTheFrameTheyFallDue) {
  auto& dispatcher = engine.AddSystem<SdkDispatcher>();
  std::thread::id mainThread = std::this_thread::get_id(), workerThread;
  std::atomic<int> ranAtFrame{-1};
  dispatcher.RunOnWorker(0.1f, [&] {
    // This plain write comes before the atomic store to ranAtFrame, so once the main thread has
    // loaded 6 from there it can read workerThread without a race.
    workerThread = std::this_thread::get_id();
    ranAtFrame = static_cast<int>(Time::frameCount());
  });
  int mainRuns = 0;
  dispatcher.RunOnMainThread([&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    ++mainRuns;
  });
  Frames(4, 0.02f);
  EXPECT_EQ(ranAtFrame.load(), -1);
  EXPECT_EQ(mainRuns, 1);
  Frames(1, 0.02f);  // 0.1 s of real time has passed at the start of frame 6
  Frames(1, 0.02f);
  EXPECT_EQ(ranAtFrame.load(), 6);
  EXPECT_NE(workerThread, mainThread);
  EXPECT_EQ(dispatcher.PendingCount(), 0);
}

TEST_F(EngineTest, WorkerCallbacksIgnoreTheTimeScale) {
  auto& dispatcher = engine.AddSystem<SdkDispatcher>();
  std::atomic<bool> ran{false};
  Time::SetTimeScale(0.0f);
  dispatcher.RunOnWorker(0.05f, [&] { ran = true; });
  Frames(5, 0.02f);
  EXPECT_TRUE(ran.load());
}

}  // namespace
}  // namespace hl
