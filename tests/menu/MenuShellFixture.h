#pragma once
// A menu controller over small hand-made panels, in a fresh engine and data folder: each panel has a canvas
// with a canvas group and, when asked, an animator whose out-clip ends by calling its DeInitialize, as the
// scene's panels have. Analytics is ready at once so that the first-run events can be read back.
#include <filesystem>
#include <string>

#include "TestEngine.h"
#include "menu/MainMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "support/TempDataFolder.h"

namespace hl {

class MenuShellTest : public EngineTest {
 protected:
  static constexpr float kClip = 0.3f;

  void SetUp() override {
    engine.AddSystem<InputSystem>();
    engine.AddSystem<SdkDispatcher>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(folder.File("events.jsonl"), DependencyStatus::Available, 0.0f);
    GameObject::Create("Analytics")->AddComponent<AnalyicsManager>();
    menu = GameObject::Create("Menu")->AddComponentWith<MainMenuManager>(
        [this](MainMenuManager& m) { m.GM = &gm; });
    Frames(2);  // analytics answers its check
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    InputState::Reset();
    EngineTest::TearDown();
  }

  template <class P>
  P* MakePanel(const std::string& name, bool animated) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<CanvasGroup>();
    P* panel = go->AddComponent<P>();
    panel->canvas = go->AddComponent<Canvas>();
    panel->canvas->SetEnabled(false);
    panel->Panel = go;
    if (animated) {
      auto* animator = go->AddComponent<Animator>();
      AnimationClip in(P::kInClip);
      in.SetLength(kClip);
      AnimationClip out(P::kOutClip);
      Ref<P> self(panel);
      out.AddEvent(kClip, [self] {
        if (P* p = self.Get()) p->DeInitialize();
      });
      animator->AddClip(std::move(in));
      animator->AddClip(std::move(out));
      animator->SetEnabled(false);
      panel->_animation = animator;
    }
    return panel;
  }

  void PressBack() {
    InputState::KeyEvent(KeyCode::Escape, true);
    Frames(1);
    InputState::KeyEvent(KeyCode::Escape, false);
    Frames(1);
  }

  testing::TempDataFolder folder;
  GlobalManager gm;
  MainMenuManager* menu = nullptr;
};

}  // namespace hl
