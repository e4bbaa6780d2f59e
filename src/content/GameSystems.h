#pragma once
// The engine's systems as the game runs them, in the order of their work inside each phase of a frame:
// input first, then scene changes and finished asset loads, then SDK callbacks, then sound; physics steps in
// the fixed phase, tweens and animators animate, and the renderer draws last. The window, the headless
// runner, the whole-game tests and the benchmarks all make their engine here, so they all run the same frame.
#include <functional>

namespace hl {

class Engine;

// `addSound` and `addRenderer` add the sound system and the renderer, which differ between a window and a
// headless run.
void AddGameSystems(Engine& engine, const std::function<void(Engine&)>& addSound,
                    const std::function<void(Engine&)>& addRenderer);
// A headless run: silent sound, and a null renderer that builds no interface (it is laid out where read).
void AddHeadlessGameSystems(Engine& engine);

}  // namespace hl
