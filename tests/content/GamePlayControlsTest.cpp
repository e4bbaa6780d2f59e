// The HUD's touch controls reach the player's car in a running race, through the same touch path a finger
// takes. (Kept apart from the scene test: the camera's viewport rectangle and the interface rectangle are two
// types of one name.)
#include <gtest/gtest.h>

#include <string>

#include "RaceSceneHarness.h"
#include "cameras/CarCameraScript.h"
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

Button* ControlNamed(const GameManager& gm, const std::string& path) {
  Transform* t = gm.Gameplay_obj->Controls->transform().Find(path);
  return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}

struct Family {
  const char* race;
  const char* set;     // the control set the race shows
  const char* hidden;  // the other family's set
  const char* pedal;   // the pedal a thumb holds with the steering
  bool PlayerInput::*pedalFlag;
};

class TouchControls : public ::testing::TestWithParam<Family> {};

TEST_P(TouchControls, PressThePlayersButtons) {
  const Family& family = GetParam();
  RaceSceneHarness game;
  // Not the first race: the controls tutorial would hold the race and hide the camera button.
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  ASSERT_TRUE(game.Start(family.race, false));
  ASSERT_TRUE(game.RunUntil(RaceRunning, 60 * 30));
  GameManager& gm = *GameManager::Instance;
  PlayerInput* input = gm.Input.Get();
  ASSERT_NE(input, nullptr);
  const std::string set = std::string(family.set) + "/";
  EXPECT_TRUE(gm.Gameplay_obj->Controls->transform().Find(family.set)->gameObject()->activeSelf());
  EXPECT_FALSE(gm.Gameplay_obj->Controls->transform().Find(family.hidden)->gameObject()->activeSelf());
  struct Held {
    const char* name;
    bool PlayerInput::*flag;
  };
  for (const Held& h : {Held{"Left", &PlayerInput::Left}, Held{"Right", &PlayerInput::Right},
                        Held{family.pedal, family.pedalFlag}}) {
    Button* button = ControlNamed(gm, set + h.name);
    ASSERT_NE(button, nullptr) << h.name;
    Touch(*button, TouchPhase::Began, 1);
    game.Frames(2);
    EXPECT_TRUE(input->*h.flag) << h.name << " not pressed";
    Touch(*button, TouchPhase::Ended, 1);
    game.Frames(2);
    EXPECT_FALSE(input->*h.flag) << h.name << " stuck down";
  }
  // Steering and a pedal at once, with two thumbs.
  Touch(*ControlNamed(gm, set + "Left"), TouchPhase::Began, 1);
  Touch(*ControlNamed(gm, set + family.pedal), TouchPhase::Began, 2);
  game.Frames(2);
  EXPECT_TRUE(input->Left && input->*family.pedalFlag);
  Touch(*ControlNamed(gm, set + "Left"), TouchPhase::Ended, 1);
  Touch(*ControlNamed(gm, set + family.pedal), TouchPhase::Ended, 2);
  game.Frames(2);
  EXPECT_FALSE(input->Left || input->*family.pedalFlag);
  // The camera button looks back while it is held.
  Touch(*gm.Gameplay_obj->CamBtn, TouchPhase::Began, 1);
  game.Frames(2);
  EXPECT_TRUE(gm._camera_Parent->IsLookingBack());
  Touch(*gm.Gameplay_obj->CamBtn, TouchPhase::Ended, 1);
  game.Frames(2);
  EXPECT_FALSE(gm._camera_Parent->IsLookingBack());
}

// The Arcade car drives itself: its set has the brake and no accelerator.
INSTANTIATE_TEST_SUITE_P(Families, TouchControls,
                         ::testing::Values(Family{"Arcade:1", "ArcadeControlUI", "StuntControlUI", "Brake",
                                                  &PlayerInput::Down},
                                           Family{"Classic:1", "StuntControlUI", "ArcadeControlUI",
                                                  "Accelerator", &PlayerInput::Up}),
                         [](const auto& info) { return std::string(info.param.set); });

}  // namespace
}  // namespace hl
