// The race start in the whole race scene: the camera fly-in with its four-step countdown, and the skip
// button, pressed through the same touch path a finger takes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cameras/CarCameraScript.h"
#include "cameras/StartAnim.h"
#include "content/RaceSceneHarness.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

bool SequenceRunning() { return StartAnim::instacne != nullptr; }

// A finger down on the button for one frame, then up.
void Tap(RaceSceneHarness& game, const Button& button) {
  Rect r = button.gameObject()->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  InputState::TouchEvent(1, TouchPhase::Began, at);
  game.Frame();
  InputState::TouchEvent(1, TouchPhase::Ended, at);
}

class Countdown : public ::testing::TestWithParam<bool> {};

TEST_P(Countdown, LightsFourStepsOneAndAHalfSecondsApartThenStartsTheRace) {
  const bool sound = GetParam();
  RaceSceneHarness game;
  game.data->globalManager.playerData.isSoundOn = sound;
  ASSERT_TRUE(game.Start("Arcade:1", false));
  ASSERT_TRUE(game.RunUntil(SequenceRunning, 60 * 30));
  GameManager& gm = *GameManager::Instance;
  std::array<AudioSource*, 4> steps = StartAnim::instacne->Count;
  std::array<double, 4> litAt{-1, -1, -1, -1};
  const double begin = Time::time();
  while (SequenceRunning() && Time::time() - begin < 10.0) {
    EXPECT_TRUE(gm.IsGamePlayHalted) << "the race waits for the countdown";
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (litAt[k] >= 0 || !steps[k]->gameObject()->activeSelf()) continue;
      litAt[k] = Time::time() - begin;
      EXPECT_EQ(steps[k]->isPlaying(), sound) << "step " << k;
      for (std::size_t earlier = 0; earlier < k; ++earlier)
        EXPECT_TRUE(steps[earlier]->gameObject()->activeSelf()) << "earlier steps stay lit";
    }
    game.Frame();
  }
  for (std::size_t k = 0; k < steps.size(); ++k)
    EXPECT_NEAR(litAt[k], 1.5 * static_cast<double>(k), 2.0 * RaceSceneHarness::kFrameTime) << "step " << k;
  game.Frames(2);
  EXPECT_FALSE(SequenceRunning());
  EXPECT_NEAR(Time::time() - begin, 6.0, 4.0 * RaceSceneHarness::kFrameTime);
  EXPECT_FALSE(gm.IsGamePlayHalted);
  EXPECT_FALSE(gm.skip_obj->enabled());
  EXPECT_TRUE(gm._camera_Parent->Camk->enabled()) << "the race camera took over";
  EXPECT_TRUE(gm.Gameplay_obj->GetComponent<Canvas>()->enabled()) << "the HUD came with the race";
}

INSTANTIATE_TEST_SUITE_P(Sound, Countdown, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

TEST(StartSequence, SkipStartsTheRaceAtOnceAndTheRemainingStepsNeverShow) {
  RaceSceneHarness game;
  // Not the first race: the controls tutorial would hold back the objective banner.
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  ASSERT_TRUE(game.Start("Arcade:1", false));
  ASSERT_TRUE(game.RunUntil(SequenceRunning, 60 * 30));
  GameManager& gm = *GameManager::Instance;
  std::array<Ref<GameObject>, 4> steps;
  for (std::size_t k = 0; k < steps.size(); ++k) steps[k] = StartAnim::instacne->Count[k]->gameObject();
  game.Frames(60);  // one second in: the first step is lit
  ASSERT_TRUE(SequenceRunning());
  EXPECT_TRUE(steps[0]->activeSelf());
  Transform* skip = gm.skip_obj->transform().Find("SkipBtn");
  ASSERT_NE(skip, nullptr);
  Tap(game, *skip->gameObject()->GetComponent<Button>());
  game.Frame();
  EXPECT_FALSE(gm.IsGamePlayHalted) << "the race runs from the frame of the tap";
  for (std::size_t k = 1; k < steps.size(); ++k)
    EXPECT_TRUE(!steps[k] || !steps[k]->activeSelf()) << "step " << k << " showed after the skip";
  game.Frame();
  EXPECT_FALSE(SequenceRunning());
  for (const Ref<GameObject>& step : steps) EXPECT_FALSE(step) << "the sequence object is gone";
  EXPECT_FALSE(gm.skip_obj->enabled());
  EXPECT_TRUE(gm._camera_Parent->Camk->enabled());
  // The objective banner follows three seconds later, once, and the race keeps running past the time the
  // countdown would have ended.
  game.Frames(60 * 6);
  EXPECT_FALSE(gm.IsGamePlayHalted);
  EXPECT_TRUE(gm.Gameplay_obj->SideObectivePanel->activeSelf());
}

}  // namespace
}  // namespace hl
