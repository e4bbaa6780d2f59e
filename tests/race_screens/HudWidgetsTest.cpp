// The HUD's small widgets: the semicircular gauge, the animated speedometer button and the typewriter text.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race_screens/FillAmount_slider.h"
#include "race_screens/SpeedometerAnim.h"
#include "race_screens/TextTyper.h"

namespace hl {
namespace {

// Each test builds its widget on an inactive object, fills in the references, and then activates
// it, so the widget first runs fully wired and the frame counts start from a known moment.
class HudWidgets : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<TweenSystem>(); }
};

TEST_F(HudWidgets, GaugeFillsHalfACircleAtFullValueAndClimbsAfterAPause) {
  GameObject* root = GameObject::Create("Gauge");
  root->SetActive(false);
  auto* gauge = root->AddComponent<FillAmount_slider>();
  gauge->_bar = GameObject::Create("Bar", &root->transform())->AddComponent<Image>();
  gauge->_button = &GameObject::Create("Knob", &root->transform())->transform();
  gauge->step_Value = 100.0f;  // values 0..1 show as 0..100
  gauge->duration = 1.0f;
  gauge->value = 1.0f;
  root->SetActive(true);
  Frames(5);  // 0.1 s: still waiting
  EXPECT_FALSE(gauge->isActive);
  EXPECT_FLOAT_EQ(gauge->oldValue, 0.0f);
  // This makes 35 frames in all, or 0.7 s, so the bar is caught partway between empty and its
  // half-circle end.
  Frames(30);  // 0.7 s
  EXPECT_TRUE(gauge->isActive);
  EXPECT_GT(gauge->_bar->fillAmount(), 0.1f);
  EXPECT_LT(gauge->_bar->fillAmount(), 0.4f);
  EXPECT_TRUE(gauge->_button->gameObject()->activeSelf());
  Frames(60);
  EXPECT_FALSE(gauge->isActive) << "stops once past the target";
  // A full value fills 0.5 of the image, half a circle. The tolerance leaves room for the last
  // step, which may carry the bar slightly past the target.
  EXPECT_NEAR(gauge->_bar->fillAmount(), 0.5f, 0.02f);

  gauge->oldValue = 0.05f;
  // 5 on the 0..100 scale matches the 0.05 set as the old value, low enough for the knob to be
  // hidden.
  gauge->ShowValue(5.0f);
  EXPECT_FALSE(gauge->_button->gameObject()->activeSelf()) << "no knob on an empty gauge";
}

TEST_F(HudWidgets, SpeedometerButtonSweepsOnceAndSettles) {
  GameObject* root = GameObject::Create("Speedometer");
  root->SetActive(false);
  auto* dial = root->AddComponent<SpeedometerAnim>();
  dial->filler_img = GameObject::Create("Fill", &root->transform())->AddComponent<Image>();
  dial->needleObj = &GameObject::Create("Needle", &root->transform())->transform();
  dial->speed_text = GameObject::Create("Speed", &root->transform())->AddComponent<Text>();
  root->SetActive(true);
  Frames(2);
  EXPECT_EQ(dial->speed_text->text, "000");
  EXPECT_FLOAT_EQ(dial->filler_img->fillAmount(), 0.0f);
  dial->StartAnimation();
  Frames(20);  // 0.4 s: filling
  EXPECT_GT(dial->filler_img->fillAmount(), 0.3f);
  // This press comes 0.4 s into the sweep. Had it restarted the sweep, the check at 1.9 s would be
  // just 1.5 s into the new one, short of the 1.6 s reset, and isPressed would still be true.
  dial->StartAnimation();  // ignored while it sweeps
  Frames(45);              // 1.3 s: on the second rev
  EXPECT_TRUE(dial->isPressed);
  Frames(30);  // past 1.6 s: reset
  EXPECT_FALSE(dial->isPressed);
  Frames(2);
  EXPECT_FLOAT_EQ(dial->filler_img->fillAmount(), 0.0f);
}

TEST_F(HudWidgets, TyperTypesItsTextBackAfterItsDelayAndCanSkipOrRetype) {
  GameObject* root = GameObject::Create("Typer");
  root->SetActive(false);
  Text* text = root->AddComponent<Text>();
  text->text = "GO!";
  auto* typer = root->AddComponentWith<TextTyper>([](TextTyper& t) { t.startOnStart = true; });
  root->SetActive(true);
  // Activation takes the authored text over and blanks the label before a frame has passed, so the
  // full text does not flash up first.
  EXPECT_EQ(text->text, "");
  Frames(26);  // 0.52 s: the first character
  EXPECT_EQ(text->text, "G");
  EXPECT_TRUE(typer->IsTyping());
  Frames(5);  // 0.1 s later: the second
  EXPECT_EQ(text->text, "GO");
  typer->QuickSkip();
  EXPECT_EQ(text->text, "GO!");
  EXPECT_FALSE(typer->IsTyping());
  typer->UpdateText("WIN");
  // The 41 frames are 0.82 s: the first letter is due by 0.52 s and the other two 0.1 s apart, by
  // 0.72 s, which leaves 0.1 s to spare.
  Frames(26 + 10 + 5);
  EXPECT_EQ(text->text, "WIN");
  EXPECT_FALSE(typer->IsTyping());
  Frames(10);
  EXPECT_EQ(text->text, "WIN") << "nothing typed past the end";
}

}  // namespace
}  // namespace hl
