#pragma once
// The display network's application-state notifier: subscribers hear when the game goes to the background
// and comes back to the foreground. It follows the engine's application pause (a watcher object kept alive
// across scene loads) and, like every callback of the network, reports on a worker thread.
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/SdkEvent.h"

namespace hl {

class AppStateNotifier {
 public:
  static SdkEvent<AppState>& AppStateChanged();
  // Makes sure the watcher exists in the running engine (done by the network's Initialize).
  static void Watch();
  // Reports a change to the subscribers (the watcher calls it; the window backend may too).
  static void Notify(AppState state);
  static void Reset();  // drops the subscribers (tests)
};

}  // namespace hl
