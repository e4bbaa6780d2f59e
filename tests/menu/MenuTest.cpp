/*
 * Takes a Menu panel through Initialize, ExitTransition and DeInitialize, with and without an
 * animator. With one, an exit method registers itself in onAnimationComplete and starts the
 * out-clip; the clip's end event calls DeInitialize, which calls the method a second time to
 * unregister, hide the panel and run its step. Without one, all of that happens inside the first
 * call. Time moves only through Frames, so the animated tests check the state both before and
 * after a wait.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "menu/Menu.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "services/GlobalAudioManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

constexpr const char* kIn = "HomeIn";
constexpr const char* kOut = "HomeOut";

// A panel with two ways out, each counting the runs of its own step.
class TwoWayPanel : public Menu {
 public:
  // The hashes come from the same two names that MakePanel gives its clips; if they differed, the
  // panel would ask its animator for clips it does not have.
  TwoWayPanel() : Menu(MenuPanels::Home, AnimationHash(kIn), AnimationHash(kOut)) {}
  int closed = 0;
  int left = 0;
  void Close() {
    // Close hands over its own address because the end of the out-clip calls that method again.
    // Naming another method here would run that one's step instead.
    ExitTransition(&TwoWayPanel::Close, [this] { ++closed; });
  }
  void Leave() {
    ExitTransition(&TwoWayPanel::Leave, [this] { ++left; });
  }
};

class MenuTest : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<AnimatorSystem>(); }

  TwoWayPanel* MakePanel(bool animated) {
    GameObject* go = GameObject::Create("Panel");
    auto* panel = go->AddComponent<TwoWayPanel>();
    panel->canvas = go->AddComponent<Canvas>();
    panel->canvas->SetEnabled(false);
    panel->Panel = go;
    if (!animated) return panel;
    // Out-clip of 0.3 s ending with the event that calls DeInitialize, as the authored panels do.
    auto* animator = go->AddComponent<Animator>();
    AnimationClip in(kIn);
    in.SetLength(0.3f);
    AnimationClip out(kOut);
    // This event is what completes an exit; without it the handler would stay registered and the
    // panel would stay on screen.
    out.AddEvent(0.3f, [panel] { panel->DeInitialize(); });
    animator->AddClip(std::move(in));
    animator->AddClip(std::move(out));
    animator->SetEnabled(false);
    panel->_animation = animator;
    return panel;
  }
};

TEST_F(MenuTest, InitializeShowsThePanelClearsTheFlagAndPlaysTheInClip) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "no animator");
    TwoWayPanel* panel = MakePanel(animated);
    // Set beforehand so that the check below proves Initialize cleared it.
    panel->IsOptionMade = true;
    panel->Initialize();
    EXPECT_FALSE(panel->IsOptionMade);
    EXPECT_TRUE(panel->canvas->enabled());
    if (animated) {
      EXPECT_TRUE(panel->_animation->enabled());
      EXPECT_TRUE(panel->_animation->IsPlaying(kIn));
    }
  }
}

TEST_F(MenuTest, TheExitWaitsForTheOutClipAndRunsItsStepOnce) {
  TwoWayPanel* panel = MakePanel(true);
  panel->Initialize();
  // Twenty frames outlast a 0.3 s clip, so the exit starts with the in-clip already over.
  Frames(20);
  panel->Close();
  EXPECT_TRUE(panel->_animation->IsPlaying(kOut));
  EXPECT_TRUE(panel->IsOptionMade);
  EXPECT_TRUE(panel->canvas->enabled()) << "shown until the out-clip ends";
  EXPECT_EQ(panel->closed, 0);
  EXPECT_EQ(panel->onAnimationComplete.Count(), 1);
  Frames(20);
  EXPECT_EQ(panel->closed, 1);
  EXPECT_FALSE(panel->onAnimationComplete.HasHandlers()) << "the second call unregistered itself";
  EXPECT_FALSE(panel->canvas->enabled());
  EXPECT_FALSE(panel->_animation->enabled());
  // A stray end event, and time passing, run nothing more.
  panel->DeInitialize();
  Frames(20);
  EXPECT_EQ(panel->closed, 1);
  // Shown again, it closes again the same way.
  panel->Initialize();
  panel->Close();
  Frames(20);
  EXPECT_EQ(panel->closed, 2);
  EXPECT_EQ(panel->left, 0);
}

TEST_F(MenuTest, AnotherActionDuringTheOutClipDoesItsStepAtOnce) {
  TwoWayPanel* panel = MakePanel(true);
  panel->Initialize();
  panel->Close();
  // Close's handler stays registered while Leave acts, so both steps run in the end: left is 1 at
  // once, and closed becomes 1 when the clip ends.
  panel->Leave();
  EXPECT_EQ(panel->left, 1);
  EXPECT_EQ(panel->closed, 0);
  Frames(20);
  EXPECT_EQ(panel->closed, 1);
  EXPECT_EQ(panel->left, 1);
}

TEST_F(MenuTest, WithoutAnAnimatorTheExitHidesAndRunsAtOnce) {
  TwoWayPanel* panel = MakePanel(false);
  panel->Initialize();
  panel->Close();
  EXPECT_EQ(panel->closed, 1);
  EXPECT_FALSE(panel->canvas->enabled());
  EXPECT_FALSE(panel->onAnimationComplete.HasHandlers());
}

TEST_F(MenuTest, DeInitializeWithoutHandlersLeavesThePanelAsItIs) {
  TwoWayPanel* panel = MakePanel(true);
  panel->Initialize();
  // Stands for an end event that arrives with no exit pending; it must neither hide the panel nor
  // cut off the in-clip.
  panel->DeInitialize();
  EXPECT_TRUE(panel->canvas->enabled());
  EXPECT_TRUE(panel->_animation->enabled());
  EXPECT_TRUE(panel->_animation->IsPlaying(kIn));
}

TEST_F(MenuTest, TheAnimatedPanelSwishesInAndOut) {
  testing::TempDataFolder folder;
  engine.AddSystem<AudioSystem>();
  GlobalManager global;
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  Frames(1);
  TwoWayPanel* panel = MakePanel(true);
  panel->Initialize();
  EXPECT_EQ(audio->FxSource->clip(), audio->PanelIn);
  Frames(20);
  panel->Close();
  EXPECT_EQ(audio->FxSource->clip(), audio->PanelOut);
}

}  // namespace
}  // namespace hl
