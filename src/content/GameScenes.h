#pragma once
// The game's three scenes by build index. A scene that is not built yet is registered by name only, so that
// loading it reports clearly which scene is missing.

namespace hl {

void RegisterGameScenes();

}  // namespace hl
