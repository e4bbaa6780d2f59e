/*
 * Drives the QuitM and WindowM dialogs through showing, answering and closing, with and without an
 * animator. The fixture builds a dialog whose OpenHome callback bumps a counter, so each test can
 * tell when closing has really finished. With an animator, No_Quit only starts the out-clip; that
 * clip's end event calls DeInitialize, and the canvas and the counter change then. The quit
 * request is state shared between tests, so the fixture clears it on both sides of each one.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "services/GlobalAudioManager.h"
#include "services/QuitM.h"
#include "services/WindowM.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class DialogTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<AnimatorSystem>();
    // The request is static and outlives an engine, so one left set by an earlier test would break
    // the EXPECT_FALSE checks.
    Application::ResetQuitForTests();
  }
  void TearDown() override {
    Application::ResetQuitForTests();
    EngineTest::TearDown();
  }
  // A dialog's out-clip of 0.3 s that ends with the event calling its DeInitialize.
  template <class Dialog>
  static Animator* AddAnimator(Dialog& dialog, const char* in, const char* out) {
    // The animator sits on the dialog's own object, and the end event holds the dialog by
    // reference, so the dialog must still exist when the clip ends.
    auto* animator = dialog.gameObject()->template AddComponent<Animator>();
    AnimationClip inClip(in);
    inClip.SetLength(0.3f);
    AnimationClip outClip(out);
    outClip.AddEvent(0.3f, [&dialog] { dialog.DeInitialize(); });
    animator->AddClip(std::move(inClip));
    animator->AddClip(std::move(outClip));
    dialog._animation = animator;
    return animator;
  }
  // The counter is captured by reference and must still be alive whenever OpenHome runs.
  template <class Dialog>
  Dialog* MakeDialog(int& homeOpened) {
    GameObject* go = GameObject::Create("Dialog");
    return go->AddComponentWith<Dialog>([&](Dialog& d) {
      d.canvas = go->AddComponent<Canvas>();
      d.Panel = go;
      d.OpenHome = [&homeOpened] { ++homeOpened; };
    });
  }
};

TEST_F(DialogTest, YesQuitsTheGame) {
  int home = 0;
  auto* quit = MakeDialog<QuitM>(home);
  quit->Initialize();
  EXPECT_FALSE(Application::QuitRequested());
  quit->Yes_Quit();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(home, 0);
}

TEST_F(DialogTest, NoWithoutAnAnimatorClosesAndOpensHomeInOneCall) {
  int home = 0;
  auto* quit = MakeDialog<QuitM>(home);
  quit->Initialize();
  EXPECT_TRUE(quit->canvas->enabled());
  quit->No_Quit();
  EXPECT_FALSE(quit->canvas->enabled());
  EXPECT_EQ(home, 1);
  // The handler that closing relies on must be gone afterwards; one left behind would run again at
  // the next close and count home twice.
  EXPECT_FALSE(quit->onAnimationComplete.HasHandlers());
  EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(DialogTest, NoWithAnAnimatorOpensHomeWhenTheOutClipEnds) {
  int home = 0;
  auto* quit = MakeDialog<QuitM>(home);
  Animator* animator = AddAnimator(*quit, QuitM::kInClip, QuitM::kOutClip);
  quit->Initialize();
  EXPECT_TRUE(animator->IsPlaying(QuitM::kInClip));
  // 20 frames of 0.02 s make 0.4 s, enough for the 0.3 s in-clip to finish before No is pressed.
  Frames(20);
  quit->No_Quit();
  EXPECT_TRUE(animator->IsPlaying(QuitM::kOutClip));
  EXPECT_TRUE(quit->canvas->enabled());
  EXPECT_EQ(home, 0);
  // 0.2 s into the 0.3 s out-clip nothing may have closed yet; the next 10 frames reach 0.4 s,
  // past the event.
  Frames(10);
  EXPECT_EQ(home, 0);
  Frames(10);
  EXPECT_EQ(home, 1);
  EXPECT_FALSE(quit->canvas->enabled());
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(quit->onAnimationComplete.HasHandlers());
  // Shown again, it closes again the same way.
  quit->Initialize();
  EXPECT_TRUE(quit->canvas->enabled());
  quit->No_Quit();
  Frames(20);
  EXPECT_EQ(home, 2);
}

TEST_F(DialogTest, TheAnimatedDialogSwishesInAndOut) {
  testing::TempDataFolder folder;
  engine.AddSystem<AudioSystem>();
  GlobalManager global;
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  Frames(1);
  int home = 0;
  auto* quit = MakeDialog<QuitM>(home);
  AddAnimator(*quit, QuitM::kInClip, QuitM::kOutClip);
  quit->Initialize();
  // The effects source keeps the last clip it was given, so comparing clips shows which sound the
  // dialog asked for.
  EXPECT_EQ(audio->FxSource->clip(), audio->PanelIn);
  Frames(20);
  quit->No_Quit();
  EXPECT_EQ(audio->FxSource->clip(), audio->PanelOut);
}

TEST_F(DialogTest, TheGenericWindowPlaysItsUnnamedClipsAndItsYesDoesNothing) {
  int home = 0;
  auto* window = MakeDialog<WindowM>(home);
  Animator* animator = AddAnimator(*window, "", "");
  window->Initialize();
  EXPECT_TRUE(animator->IsPlaying());
  // Same method name as in QuitM, but here it must leave the quit request unset.
  window->Yes_Quit();
  EXPECT_FALSE(Application::QuitRequested());
  Frames(20);
  window->No_Quit();
  EXPECT_EQ(home, 0);
  Frames(20);
  EXPECT_EQ(home, 1);
  EXPECT_FALSE(window->canvas->enabled());
}

TEST_F(DialogTest, TheGenericWindowOpensAndClosesSilently) {
  testing::TempDataFolder folder;
  engine.AddSystem<AudioSystem>();
  GlobalManager global;
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  Frames(1);
  int home = 0;
  auto* window = MakeDialog<WindowM>(home);
  AddAnimator(*window, "", "");
  window->Initialize();
  // Compared with both panel sounds, at opening and after closing, because this dialog must not
  // touch the effects source with either.
  EXPECT_NE(audio->FxSource->clip(), audio->PanelIn);
  Frames(20);
  window->No_Quit();
  Frames(20);
  EXPECT_EQ(home, 1);
  EXPECT_NE(audio->FxSource->clip(), audio->PanelIn);
  EXPECT_NE(audio->FxSource->clip(), audio->PanelOut);
}

}  // namespace
}  // namespace hl
