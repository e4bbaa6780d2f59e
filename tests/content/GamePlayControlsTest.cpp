// The HUD's touch controls reach the player's car in a running race, through the same touch path a finger
// takes. (Kept apart from the scene test: the camera's viewport rectangle and the interface rectangle are two
// types of one name.)
#include <gtest/gtest.h>

#include "RaceSceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "vehicles/PlayerInput.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

bool RaceRunning() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->PlayerCar && gm->MyRace && !gm->IsGamePlayHalted;
}

// A finger on a held control presses the player's button for as long as it stays down.
void Touch(const Button& button, TouchPhase phase, int finger) {
  Rect r = button.gameObject()->GetComponent<RectTransform>()->ScreenRect();
  InputState::TouchEvent(finger, phase, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

Button* ControlNamed(const GameManager& gm, const char* name) {
  Transform* t = gm.Gameplay_obj->Controls->transform().Find(name);
  return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}

TEST(GamePlayScene, TouchControlsPressThePlayersButtons) {
  RaceSceneHarness game;
  ASSERT_TRUE(game.Start("Arcade:1", false));
  ASSERT_TRUE(game.RunUntil(RaceRunning, 60 * 30));
  GameManager& gm = *GameManager::Instance;
  PlayerInput* input = gm.Input.Get();
  ASSERT_NE(input, nullptr);
  struct Held {
    const char* name;
    bool PlayerInput::*flag;
  };
  for (const Held& h : {Held{"Left", &PlayerInput::Left}, Held{"Right", &PlayerInput::Right},
                        Held{"Accelerator", &PlayerInput::Up}}) {
    Button* button = ControlNamed(gm, h.name);
    ASSERT_NE(button, nullptr) << h.name;
    Touch(*button, TouchPhase::Began, 1);
    game.Frames(2);
    EXPECT_TRUE(input->*h.flag) << h.name << " not pressed";
    Touch(*button, TouchPhase::Ended, 1);
    game.Frames(2);
    EXPECT_FALSE(input->*h.flag) << h.name << " stuck down";
  }
  // Steering and throttle at once, with two thumbs.
  Touch(*ControlNamed(gm, "Left"), TouchPhase::Began, 1);
  Touch(*ControlNamed(gm, "Accelerator"), TouchPhase::Began, 2);
  game.Frames(2);
  EXPECT_TRUE(input->Left && input->Up);
  Touch(*ControlNamed(gm, "Left"), TouchPhase::Ended, 1);
  Touch(*ControlNamed(gm, "Accelerator"), TouchPhase::Ended, 2);
  game.Frames(2);
  EXPECT_FALSE(input->Left || input->Up);
}

}  // namespace
}  // namespace hl
