// The pointer to an opponent off the screen, in a whole race with five opponents: it shows, and never
// covers a button the player may need at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceSceneHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race_screens/ArrowPoint.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

// Collects the pointer and the buttons once, then steps the race frame by frame and compares their
// screen rectangles, so a single overlapping frame fails and is named.
TEST(OpponentPointer, ShowsInARaceAndNeverCoversAButton) {
  RaceSceneHarness game(5);
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  ASSERT_TRUE(game.Start("Arcade:6", true));
  // The scene is still loading at first, so the controller may be null; the wait is capped at 3600
  // frames.
  ASSERT_TRUE(game.RunUntil([] { return GameManager::Instance && !GameManager::Instance->IsGamePlayHalted; },
                            60 * 60));
  ArrowPoint* pointer = nullptr;
  std::vector<Button*> buttons;
  // Inactive objects are collected too, since a button hidden now may appear later in the race;
  // the loop below checks activity anew each frame.
  for (const auto& object : Engine::Current()->Objects()) {
    if (!pointer) pointer = object->GetComponent<ArrowPoint>();
    if (Button* b = object->GetComponent<Button>()) buttons.push_back(b);
  }
  ASSERT_NE(pointer, nullptr);
  ASSERT_FALSE(buttons.empty());
  GameObject& arrow = *pointer->arrowPointerUI->gameObject();
  const RectTransform& distance = *pointer->Distext->gameObject()->GetComponent<RectTransform>();
  int shown = 0;
  // Runs for at most 2400 frames and stops early once play halts.
  for (int frame = 0; frame < 60 * 40 && !GameManager::Instance->IsGamePlayHalted; ++frame) {
    game.Frame();
    if (!arrow.activeInHierarchy()) continue;
    ++shown;
    for (const Button* b : buttons) {
      if (!b->gameObject()->activeInHierarchy()) continue;
      const Rect button = b->gameObject()->GetComponent<RectTransform>()->ScreenRect();
      ASSERT_FALSE(pointer->arrowPointerUI->ScreenRect().Overlaps(button))
          << "the pointer covers " << b->gameObject()->name << " at frame " << frame;
      ASSERT_FALSE(distance.ScreenRect().Overlaps(button))
          << "the distance covers " << b->gameObject()->name << " at frame " << frame;
    }
  }
  // Without this count the test would pass when the pointer never appeared. The frames need not be
  // consecutive.
  EXPECT_GT(shown, 60) << "an opponent falls out of view for more than a second of the race";
}

}  // namespace
}  // namespace hl
