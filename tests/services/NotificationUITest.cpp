#include "TestEngine.h"
#include "content/NotificationPopupBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/NotificationUI.h"

namespace hl {
namespace {

class NotificationTest : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<TweenSystem>(); }
  float Scale() const { return note->SmallNotification->localScale().x; }
  NotificationUI* note = nullptr;
};

// Second message 1 s into the first: the same pop-up is recoloured and retexted and grows again, and the
// first message's shrink still comes at 3.25 s; the second's own shrink follows later, on a hidden pop-up.
TEST_F(NotificationTest, ASecondMessageRestartsThePairWithoutCancellingTheFirstShrink) {
  note = BuildNotificationPopup();
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  note->ShowGenaralNotification("Ben is eliminated", true);
  Frames(50);  // 1 s
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  note->ShowGenaralNotification("Level Fail", false);
  EXPECT_EQ(note->SmallNotificationText->text, "Level Fail");
  EXPECT_EQ(note->SmallNotificationText->color, note->badNewsColor);
  EXPECT_EQ(note->SmallNotificationBg->color, note->badNewsColor);
  Frames(112);  // 3.24 s
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  Frames(5);  // 3.34 s: the first message's shrink is under way
  EXPECT_GT(Scale(), 0.0f);
  EXPECT_LT(Scale(), 1.0f);
  Frames(10);  // 3.54 s
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_GT(Tweens::ActiveCount(), 0) << "the second message's shrink is still pending";
  Frames(60);  // 4.74 s: the second shrink has run, from nothing to nothing
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(NotificationTest, ThePopupBuilderWiresEveryPartAndStartsHidden) {
  note = BuildNotificationPopup();
  ASSERT_NE(note->SmallNotification, nullptr);
  ASSERT_NE(note->SmallNotificationBg, nullptr);
  ASSERT_NE(note->SmallNotificationText, nullptr);
  ASSERT_NE(note->LargeNotification, nullptr);
  ASSERT_NE(note->LargeNotificationText, nullptr);
  EXPECT_NE(note->goodNewsColor, note->badNewsColor);
  EXPECT_EQ(note->SmallNotificationBg->transform().gameObject(), note->SmallNotification->gameObject());
  EXPECT_FALSE(note->LargeNotification->gameObject()->activeSelf());
  note->ShowGenaralNotification("You Won! You Eliminated all Opponents", true, 2.0f);
  EXPECT_EQ(note->SmallNotificationText->color, NotificationLook::kGoodNews);
  Frames(20);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  Frames(120);  // 2.8 s: 0.25 s to grow, 2 s shown, 0.25 s to shrink
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

}  // namespace
}  // namespace hl
