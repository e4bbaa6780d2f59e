/*
 * Checks the black backdrop drawn behind an ad banner: its size and place on the screen, the strip
 * along its free edge, which ad tag is visible and how the label is aligned. The first two tests
 * set a screen size and density, ask the holder for a backdrop, let one frame pass and read
 * rectangles in screen pixels. The corner table needs no scene objects and calls the layout
 * function directly. The last test follows the backdrop through a missing banner, a shown one and
 * a hide.
 */
#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/sdk/BannerView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/BannerHolder.h"

namespace hl {
namespace {

class BannerHolderTest : public EngineTest {
 protected:
  BannerHolder* holder = nullptr;
  void SetUp() override { holder = GameObject::Create("BannerHolder")->AddComponent<BannerHolder>(); }
  void TearDown() override {
    // Screen size and density are static device state, so a test's values would carry over into
    // the next one without this reset.
    Device::ResetForTests();
    EngineTest::TearDown();
  }
  static Rect On(const Component* part) {
    return part->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  }
  static bool Shown(const Component* part) { return part->gameObject()->activeInHierarchy(); }
};

// Half a pixel of tolerance lets rounding in the layout pass, while a shift of one whole pixel
// still fails.
void ExpectRect(const Rect& r, float left, float bottom, float right, float top) {
  EXPECT_NEAR(r.xMin(), left, 0.5f);
  EXPECT_NEAR(r.yMin(), bottom, 0.5f);
  EXPECT_NEAR(r.xMax(), right, 0.5f);
  EXPECT_NEAR(r.yMax(), top, 0.5f);
}

// On a 1280x720 screen a density-independent pixel is two pixels: the small banner is 640x100 pixels, the
// large 600x500.
TEST_F(BannerHolderTest, ASmallTopBannerOnA300DpiScreenGetsAWideFrameAndTheAmberTag) {
  Device::SetScreen(1280, 720, 300.0f);
  auto banner = BannerView::Create("unit", AdSize::Banner(), AdPosition::Top);
  holder->ShowBlackBg(banner.get(), AdPosition::Top, AdSize::Banner());
  Frames(1);
  EXPECT_FLOAT_EQ(holder->padding, 30.0f);
  ASSERT_TRUE(Shown(holder->bannerBgBlack));
  // 640 + 2 * 30 = 700 wide and centred, so (1280 - 700) / 2 = 290 on the left; only the width is
  // padded, which leaves the bottom at 720 - 100 = 620.
  ExpectRect(holder->bannerBgBlack->ScreenRect(), 290, 620, 990, 720);  // banner width + 60, at the top
  ExpectRect(On(holder->adTextBG), 290, 590, 990, 620);                 // the strip, 30 tall, below it
  EXPECT_TRUE(Shown(holder->smallBannerAdTag));
  EXPECT_FALSE(Shown(holder->largeBannerAdTag));
  // The tag is a square as tall as the strip: 990 - 30 = 960.
  ExpectRect(On(holder->smallBannerAdTag), 960, 590, 990, 620);  // at the strip's right end
}

TEST_F(BannerHolderTest, ALargeBottomRightBannerOnA200DpiScreenHangsInTheCornerWithItsLabelAbove) {
  Device::SetScreen(1280, 720, 200.0f);
  auto banner = BannerView::Create("unit", AdSize::MediumRectangle(), AdPosition::BottomRight);
  holder->ShowBlackBg(banner.get(), AdPosition::BottomRight, AdSize::MediumRectangle());
  Frames(1);
  EXPECT_FLOAT_EQ(holder->padding, 15.0f);
  // In a corner the padding is added once, on the free side: 600 + 15 = 615, so the left edge is
  // 1280 - 615 = 665 and the right edge touches the screen.
  ExpectRect(holder->bannerBgBlack->ScreenRect(), 665, 0, 1280, 500);  // banner width + 15
  ExpectRect(On(holder->adTextBG), 665, 500, 1280, 515);
  EXPECT_TRUE(Shown(holder->largeBannerAdTag));
  EXPECT_FALSE(Shown(holder->smallBannerAdTag));
  EXPECT_EQ(holder->largeBannerAdTag->alignment, TextAnchor::UpperCenter);
}

TEST_F(BannerHolderTest, TheCornersPutTheTagAtTheStripsInnerEnd) {
  struct Case {
    AdPosition position;
    bool tagAtRight;
    TextAnchor text;
  };
  const Case cases[] = {{AdPosition::TopLeft, true, TextAnchor::LowerCenter},
                        {AdPosition::TopRight, false, TextAnchor::LowerCenter},
                        {AdPosition::BottomLeft, true, TextAnchor::UpperCenter},
                        {AdPosition::BottomRight, false, TextAnchor::UpperCenter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    const BannerBackdropLayout l = LayOutBannerBackdrop(c.position, {640, 100}, 15);
    EXPECT_FLOAT_EQ(l.size.x, 655.0f);
    EXPECT_EQ(l.textAlignment, c.text);
    // An anchor of 1 is the strip's right end and 0 its left, so the tag points away from the
    // screen edge the banner touches.
    EXPECT_FLOAT_EQ(l.tagAnchorMin.x, c.tagAtRight ? 1.0f : 0.0f);
  }
}

TEST_F(BannerHolderTest, TheBackdropGoesWithTheBanner) {
  auto banner = BannerView::Create("unit", AdSize::Banner(), AdPosition::Top);
  // The position and size are the same as in the later call, so the null banner alone keeps the
  // backdrop hidden.
  holder->ShowBlackBg(nullptr, AdPosition::Top, AdSize::Banner());
  Frames(1);
  EXPECT_FALSE(Shown(holder->bannerBgBlack)) << "no banner, no backdrop";
  holder->ShowBlackBg(banner.get(), AdPosition::Top, AdSize::Banner());
  Frames(1);
  EXPECT_TRUE(Shown(holder->bannerBgBlack));
  holder->HideBlackBg();
  Frames(1);
  EXPECT_FALSE(Shown(holder->bannerBgBlack));
}

}  // namespace
}  // namespace hl
