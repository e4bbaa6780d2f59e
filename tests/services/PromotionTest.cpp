/*
 * Covers the promotional parts of the menus: a carousel that turns by swipe or by itself, a
 * rotating button for other games, and a page that gives gold for a watched video. Links never
 * leave the test, because a hook on the device collects each address in a list. The gold page also
 * needs a fake rewarded video, a profile and analytics writing to a temporary folder. Its claim is
 * kept in the stored preferences, which is how a page opened later knows of it.
 */
#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "services/AdSliderSwipe.h"
#include "services/AnalyicsManager.h"
#include "services/InHouseAds.h"
#include "services/MoreGames.h"
#include "support/FakeRewardedVideo.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class CarouselTest : public EngineTest {
 protected:
  AdSliderSwipe* carousel = nullptr;
  void SetUp() override {
    GameObject* go = GameObject::Create("Carousel");
    // Kept inactive while it is wired: activation resets the carousel to its first item, and by
    // then the strip and positions should be in place.
    go->SetActive(false);
    carousel = go->AddComponent<AdSliderSwipe>();
    carousel->Silder = &GameObject::Create("Strip", &go->transform())->transform();
    carousel->itemPositions = {0.0f, -400.0f, -800.0f};
    go->SetActive(true);
  }
  // A swipe across `share` of the screen's width, rightwards when positive.
  void Swipe(float share) {
    // Swipes are measured as a share of the screen's width, so the tests hold for any screen size.
    const float w = static_cast<float>(Screen::width());
    carousel->EndDrag({w * 0.5f, 300.0f}, {w * (0.5f + share), 300.0f});
  }
};

TEST_F(CarouselTest, SwipesMoveBetweenItemsAndShortOnesDoNothing) {
  struct Step {
    float share;
    int index;
  };
  // Right on the first item moves on, like a left swipe; short swipes (under a fifth) do nothing.
  const Step steps[] = {{0.3f, 1}, {0.1f, 1}, {-0.19f, 1}, {-0.25f, 2}, {-0.25f, 0}, {-0.25f, 1}, {0.25f, 0}};
  // Starting from 0, left swipes step forward and wrap from the last item, 2, to 0; the final
  // right swipe steps back from 1 to 0.
  for (const Step& s : steps) {
    Swipe(s.share);
    EXPECT_EQ(carousel->CurrentIndex, s.index) << "after a swipe of " << s.share;
  }
}

TEST_F(CarouselTest, ItMovesOnByItselfAndSlidesToTheItem) {
  // The time divided by 0.02 s per frame gives the frames needed; two more make up for the
  // truncating cast.
  Frames(static_cast<int>(AdSliderSwipe::kAdvanceSeconds / 0.02f) + 2);
  EXPECT_EQ(carousel->CurrentIndex, 1);
  // Two seconds for the slide to the second item at -400, with a tolerance of 1 because the strip
  // may still be settling.
  Frames(100);
  EXPECT_NEAR(carousel->Silder->localPosition().x, -400.0f, 1.0f);
  carousel->gameObject()->SetActive(false);
  carousel->gameObject()->SetActive(true);
  EXPECT_EQ(carousel->CurrentIndex, 0) << "shown again, it starts at the first item";
}

class PromotionLinksTest : public EngineTest {
 protected:
  std::vector<std::string> opened;
  void SetUp() override {
    Device::SetUrlOpenHookForTests([this](const std::string& url) {
      // Returning true tells the device that the address was opened.
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be removed before the fixture is destroyed.
    Device::SetUrlOpenHookForTests({});
    EngineTest::TearDown();
  }
};

// The referrer does not fit the store application's link, so the store's web page gets it.
TEST_F(PromotionLinksTest, TheInHouseButtonRotatesAndOpensTheGameShownWithItsReferrer) {
  GameObject* go = GameObject::Create("InHouse");
  // Activation picks the first picture from the counter, so the list and the counter are filled in
  // beforehand.
  go->SetActive(false);
  auto* promo = go->AddComponent<InHouseAds>();
  promo->Btn_Img = go->AddComponent<Image>();
  promo->utm = "menu";
  promo->storeDetailsUrl = "https://store.example/store/apps/details";
  promo->GamesData = {{GamesName::DriftKings, "com.vorn.drift", "drift"},
                      {GamesName::SkyRampStunts, "com.vorn.sky", "sky"}};
  promo->counter = 7;  // past the list: the last game
  go->SetActive(true);
  EXPECT_EQ(promo->Btn_Img->sprite, "sky");
  // 7 is beyond the two games and is brought back to the last index, 1.
  EXPECT_EQ(promo->counter, 1);
  Frames(160);  // 3.2 s of real time
  // One rotation has passed, and from the last game it wraps to the first.
  EXPECT_EQ(promo->counter, 0);
  EXPECT_EQ(promo->Btn_Img->sprite, "drift");
  // Opens the game now on the button, index 0, whereas OpenGame takes the index it is given.
  promo->OpenLink();
  promo->OpenGame(1);
  promo->OpenGame(5);  // not a game: nothing opens
  // Three calls but two addresses: index 5 is outside the list of two.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0],
            "https://store.example/store/apps/details?id=com.vorn.drift&referrer=utm_source=VORN_menu");
  EXPECT_EQ(opened[1],
            "https://store.example/store/apps/details?id=com.vorn.sky&referrer=utm_source=VORN_menu");
}

// The video holder is the first base, so it is constructed before the engine fixture and destroyed
// after it, and outlives the components that point to it.
class MoreGamesTest : public testing::FakeRewardedVideoHolder, public PromotionLinksTest {
 protected:
  testing::TempDataFolder folder;
  GlobalManager global;
  MoreGames* more = nullptr;

  void SetUp() override {
    PromotionLinksTest::SetUp();
    engine.AddSystem<SdkDispatcher>();
    // Reported events are static state; without the reset, the exact lists compared below would
    // include those of earlier tests.
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(folder.File("analytics.jsonl"), DependencyStatus::Available, 0.0f);
    GameObject::Create("Analytics")->AddComponent<AnalyicsManager>();
    Frames(2);
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    PromotionLinksTest::TearDown();
  }
  // Separate from SetUp so that a test can open the page a second time, as a later run of the game
  // would.
  void Open() {
    GameObject* go = GameObject::Create("MoreGames");
    more = go->AddComponent<MoreGames>();
    more->claimTxt = GameObject::Create("Claim", &go->transform())->AddComponent<Text>();
    more->ClaimBtn = go->AddComponent<Button>();
    more->GM = &global;
    more->Ads = &video;
    more->goldCrate = 40;
    more->storeDetailsUrl = "https://store.example/store/apps/details";
    // The page is wired before its first frame, in which it reads the stored claim and sets its
    // text.
    Frames(1);
  }
};

TEST_F(MoreGamesTest, TheGoldCrateOpensOncePerInstallation) {
  Open();
  EXPECT_EQ(more->claimTxt->text, "CLAIM");
  const int gold = global.playerData.TotalGold;
  more->WatchVideoForGoldCrate();
  // The gift comes only when the fake video reports that the reward was earned, not when it is
  // requested.
  video.Earn();
  EXPECT_EQ(global.playerData.TotalGold, gold + 40);
  EXPECT_EQ(Prefs::GetInt("LikeGame"), 1);
  EXPECT_EQ(more->claimTxt->text, "CLAIMED");
  EXPECT_FALSE(more->ClaimBtn->interactable());
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), std::vector<std::string>{"RA_FG_1"});
  more->GiveGoldCrateGift();  // a second claim does nothing and logs nothing
  more->WatchVideoForGoldCrate();
  // The second request did not even show a video, so nobody watches one for nothing.
  EXPECT_EQ(video.shown.size(), 1u);
  EXPECT_EQ(global.playerData.TotalGold, gold + 40);
  EXPECT_EQ(AnalyticsSdk::ReportedEvents().size(), 1u);
  Destroy(more->gameObject());
  Frames(1);
  // The new page has a fresh text object, so CLAIMED can only come from the stored preference.
  Open();  // the next run remembers
  EXPECT_EQ(more->claimTxt->text, "CLAIMED");
}

TEST_F(MoreGamesTest, LikeUsOpensThisGamesPageAndIsCounted) {
  Open();
  more->LikeUs();
  ASSERT_EQ(opened.size(), 1u);
  // The address is this game's own package with no referrer added, unlike the links to other
  // games.
  EXPECT_EQ(opened[0], "https://store.example/store/apps/details?id=" + Device::PackageId());
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), std::vector<std::string>{"Like_Us"});
}

}  // namespace
}  // namespace hl
