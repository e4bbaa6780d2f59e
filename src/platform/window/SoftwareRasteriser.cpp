/*
 * Counts the cores this process may use and, from two upwards, asks for one rasteriser thread more
 * through an environment variable.
 */
#include "platform/window/SoftwareRasteriser.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/Debug.h"

namespace hl::software_rasteriser {
namespace {

constexpr int kMostThreads = 32;  // llvmpipe's own ceiling

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity mask respects a process pinned to fewer cores. The fallback may return 0, which
  // ThreadsFor treats like one core.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

// 2 cores give 3, 32 stay at 32, 1 gives 0.
int ThreadsFor(int cores) { return cores >= 2 ? std::min(cores + 1, kMostThreads) : 0; }

void SuggestThreads() {
  if (std::getenv("LP_NUM_THREADS")) return;
  const int threads = ThreadsFor(UsableCores());
  if (threads == 0) return;
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
  Debug::Log("Window: a software rasteriser gets ", threads, " threads");
}

}  // namespace hl::software_rasteriser
