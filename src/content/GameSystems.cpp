/*
 * Adds the systems to an engine in one fixed sequence with two open slots, sound and renderer,
 * which the caller fills through callbacks. The headless variant goes through the same function
 * and supplies its own two callbacks, so the sequence is written once.
 */
#include "content/GameSystems.h"

#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderer.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/UIEventSystem.h"

namespace hl {

void AddGameSystems(Engine& engine, const std::function<void(Engine&)>& addSound,
                    const std::function<void(Engine&)>& addRenderer) {
  engine.AddSystem<InputSystem>();
  engine.AddSystem<UIEventSystem>();
  engine.AddSystem<KeyboardNavigator>();
  engine.AddSystem<SceneSystem>();
  engine.AddSystem<AssetSystem>();
  engine.AddSystem<SdkDispatcher>();
  // Called on the spot and not kept. An empty std::function would throw here, with the six systems
  // above already added.
  addSound(engine);
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<TweenSystem>();
  engine.AddSystem<AnimatorSystem>();
  addRenderer(engine);
}

void AddHeadlessGameSystems(Engine& engine) {
  AddGameSystems(
      engine, [](Engine& e) { e.AddSystem<AudioSystem>(); },  // never a sound device
      [](Engine& e) { e.AddSystem<NullRenderer>(false); });
}

}  // namespace hl
