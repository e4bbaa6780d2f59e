// The settings, shop, daily-calendar, more-games and rewards-column screens as the builders make them,
// driven by a finger through the interface as a player would.
#include "../../platform/ui/UiTestScene.h"
#include "content/menu/MenuData.h"
#include "content/menu/SettingsPanelBuilder.h"
#include "content/menu/ShopPanelBuilder.h"
#include "content/menu/TimedRewardsBuilder.h"
#include "content/ui/GameSprites.h"
#include "menu/Settings.h"
#include "menu/Settings_Manager.h"
#include "menu/Shop.h"
#include "platform/clock/Clock.h"
#include "platform/render/QualitySettings.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/DailyReward.h"
#include "progress/GlobalManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// The small banner and its label take the top 130 pixels of a 1280x720 screen.
constexpr float kBelowBanner = 720.0f - 130.0f;

// Builds the real screens from one profile and the default menu data, then plays the finger on
// them. Presses go by object name: Find walks the tree to the object and TapOn touches the middle
// of its rectangle, so what answers is whatever the interface finds at that point. Layout is
// checked separately, from the screen rectangles that Buttons gathers for ExpectClearButtons.
class MenuRewardScreensTest : public UiTest {
 protected:
  // Members are constructed in the order written, so the folder and the fixed clock are in place
  // before the profile and the menu data, and are destroyed after them.
  testing::TempDataFolder folder;
  ScopedFakeClock clock{*DateTime::FromCivil(2026, 12, 23, 10, 0, 0)};
  GlobalManager global;
  MenuData menu;
  // Read when the fixture is constructed, before a test can change the level; TearDown puts it
  // back.
  int rendering = QualitySettings::GetQualityLevel();

  void SetUp() override {
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    std::string error;
    // A fatal failure here keeps the test body from running, so no test builds screens on data
    // that did not load.
    ASSERT_TRUE(menu.LoadDefault(&error)) << error;
  }
  void TearDown() override {
    // The level is shared by the whole process; without this, the LOW chosen in the settings test
    // would carry over into later tests.
    QualitySettings::SetQualityLevel(rendering);
    UiTest::TearDown();
  }

  // Depth first, the root itself included: when a name occurs twice, the first in child order
  // wins. Inactive objects are found as well.
  static GameObject* Find(GameObject& root, const std::string& name) {
    if (root.name == name) return &root;
    for (int i = 0; i < root.transform().childCount(); ++i)
      if (GameObject* found = Find(*root.transform().GetChild(i)->gameObject(), name)) return found;
    return nullptr;
  }
  void TapOn(GameObject& root, const std::string& name) {
    GameObject* target = Find(root, name);
    // Leaves only this helper on failure; the calling test runs on.
    ASSERT_NE(target, nullptr) << name;
    Tap(CentreOf(*target->GetComponent<RectTransform>()));
  }
  // Starts at the parent, so a mask on the object itself does not count. Masked content can
  // rightly lie outside the visible area, as a scrolled-away shop page does, so the layout check
  // passes over it.
  static bool UnderMask(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
      if (t->gameObject()->GetComponent<RectMask2D>()) return true;
    return false;
  }
  static void Buttons(GameObject& root, std::vector<Button*>& out) {
    if (Button* b = root.GetComponent<Button>(); b && !UnderMask(root)) out.push_back(b);
    for (int i = 0; i < root.transform().childCount(); ++i)
      Buttons(*root.transform().GetChild(i)->gameObject(), out);
  }
  // Every button of a screen is whole on the screen, under `top`, and clear of every other one.
  static void ExpectClearButtons(GameObject& root, float top) {
    std::vector<Button*> buttons;
    Buttons(root, buttons);
    // With no buttons the loops below would check nothing and still pass.
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Rect a = buttons[i]->GetComponent<RectTransform>()->ScreenRect();
      SCOPED_TRACE(buttons[i]->gameObject()->name);
      EXPECT_GE(a.xMin(), 0.0f);
      EXPECT_GE(a.yMin(), 0.0f);
      EXPECT_LE(a.xMax(), 1280.0f);
      // Screen y grows upwards, so the upper limit is the banner's lower edge: 720 - 130 = 590.
      EXPECT_LE(a.yMax(), top);
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const Rect b = buttons[j]->GetComponent<RectTransform>()->ScreenRect();
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges pass: x from 0 to 100 beside x from 100 to 200 is apart.
        const bool apart =
            a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
        EXPECT_TRUE(apart) << "overlaps " << buttons[j]->gameObject()->name;
      }
    }
  }
};

TEST_F(MenuRewardScreensTest, NoButtonOfTheseScreensIsCoveredOrOffScreen) {
  SettingsPanel settings = BuildSettingsPanel(global, menu, nullptr);
  Shop* shop = BuildShopPanel(global, menu);
  TimedRewards rewards = BuildTimedRewards(global, menu);
  Frames(1);
  {
    SCOPED_TRACE("settings");
    ExpectClearButtons(*settings.settings->gameObject(), kBelowBanner);
  }
  {
    SCOPED_TRACE("shop");
    ExpectClearButtons(*shop->gameObject(), kBelowBanner);
  }
  {
    SCOPED_TRACE("daily");
    ExpectClearButtons(*rewards.dailyPanel->gameObject(), kBelowBanner);
  }
  {
    SCOPED_TRACE("more games");
    rewards.moreGamesPanel->gameObject()->SetActive(true);
    Frames(1);
    ExpectClearButtons(*rewards.moreGamesPanel->gameObject(), kBelowBanner);
  }
  {
    SCOPED_TRACE("rewards column");
    ExpectClearButtons(*rewards.column->gameObject(), kBelowBanner);
  }
}

TEST_F(MenuRewardScreensTest, TheSettingsButtonsSwitchSaveAndSetTheVolume) {
  SettingsPanel made = BuildSettingsPanel(global, menu, nullptr);
  made.settings->InitializeSounds();
  made.settings->Initialize();
  Frames(20);
  GameObject& root = *made.settings->gameObject();
  TapOn(root, "SOUNDOff");
  EXPECT_FALSE(global.playerData.isSoundOn);
  // One press has to reach both the live rendering level and the profile.
  TapOn(root, "QualityLOW");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(global.playerData.quality, QualitySetting::Low);
  // Each press adds one step, so the volume goes 5, 6, 7; saving stores tenths, 7 / 10 = 0.7.
  TapOn(root, "MUSICPlus");
  TapOn(root, "MUSICPlus");
  EXPECT_EQ(made.volume->music_volume, 7);
  TapOn(root, "SaveVolume");
  EXPECT_NEAR(Prefs::GetFloat("Music"), 0.7f, 1e-5f);
  int home = 0;
  // Counts calls rather than setting a flag, so a second call on the way out would show too.
  made.settings->OpenHome = [&] { ++home; };
  TapOn(root, "Back");
  Frames(30);
  EXPECT_EQ(home, 1) << "after the out-clip";
}

TEST_F(MenuRewardScreensTest, TheShopTabsAndTheScrollerKeepInStep) {
  Shop* shop = BuildShopPanel(global, menu);
  shop->Initialize();
  Frames(20);
  GameObject& root = *shop->gameObject();
  TapOn(root, "GoldTab");
  Frames(2);
  // 1 is the right-hand end of the scroller, where the gold page lies; the silver page is at 0.
  EXPECT_NEAR(shop->Scroller->horizontalNormalizedPosition(), 1.0f, 1e-3f);
  EXPECT_EQ(shop->GoldBtn->GetComponent<Image>()->sprite, shop->ActiveBtn);
  // A drag to the right brings the silver page back, and its tab lights up.
  const Vector2 centre = CentreOf(*shop->Scroller->GetComponent<RectTransform>());
  Down(centre);
  // Ten moves of 70 pixels end 700 to the right, exactly where the finger then lifts.
  for (int i = 1; i <= 10; ++i) MoveTo(centre + Vector2(70.0f * static_cast<float>(i), 0.0f));
  Up(centre + Vector2(700.0f, 0.0f));
  Frames(60);
  EXPECT_LT(shop->Scroller->horizontalNormalizedPosition(), 0.5f);
  EXPECT_EQ(shop->focus, 1);
  EXPECT_EQ(shop->SilverBtn->GetComponent<Image>()->sprite, shop->ActiveBtn);
  EXPECT_EQ(shop->GoldBtn->GetComponent<Image>()->sprite, shop->InActiveBtn);
}

TEST_F(MenuRewardScreensTest, TheFirstDayIsClaimedFromItsCardAndPaysWhatTheDataSays) {
  TimedRewards rewards = BuildTimedRewards(global, menu);
  Frames(20);
  ASSERT_TRUE(rewards.dailyPanel->gameObject()->activeSelf()) << "a claimable day shows the calendar";
  EXPECT_EQ(rewards.daily->rewardBtns[0].ClaimText->text, "CLAIM");
  // Taken before the press, so the check measures only what the claim adds.
  const int silver = global.playerData.TotalSilver;
  TapOn(*rewards.dailyPanel->gameObject(), "Day1");
  EXPECT_EQ(global.playerData.TotalSilver, silver + menu.days[0].silver);
  EXPECT_EQ(rewards.daily->rewardBtns[1].ClaimText->text, "WATCH VIDEO");
  TapOn(*rewards.dailyPanel->gameObject(), "Close");
  EXPECT_FALSE(rewards.dailyPanel->gameObject()->activeSelf());
  TapOn(*rewards.column->gameObject(), "Open");
  EXPECT_TRUE(rewards.dailyPanel->gameObject()->activeSelf())
      << "the column's calendar button opens it again";
  // Reopening keeps the claim: the second day still asks for a video.
  EXPECT_EQ(rewards.daily->rewardBtns[1].ClaimText->text, "WATCH VIDEO");
}

TEST_F(MenuRewardScreensTest, TheMenuDataRefusesWhatItCannotUse) {
  struct Case {
    const char* from;
    const char* to;
    const char* names;
  };
  // A zero amount, an unknown kind, and a package name with a space and a slash. The index in the
  // last name counts from zero, so it is the second promoted game.
  const Case cases[] = {{"\"free_gold\": 25", "\"free_gold\": 0", "shop.free_gold"},
                        {"\"kind\": \"gold\"", "\"kind\": \"diamonds\"", "free_reward.kind"},
                        {"com.vorngames.driftkings", "com.vorn games/x", "promoted_games[1].package"}};
  const std::string text = testing::ReadAll(ContentPaths::PathFor(MenuData::kFileName));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    // A fresh copy for each case, so that only one value is wrong at a time.
    std::string broken = text;
    const std::size_t at = broken.find(c.from);
    // Replacing at npos would throw; this stops first if the data no longer holds the text to be
    // broken.
    ASSERT_NE(at, std::string::npos);
    broken.replace(at, std::string(c.from).size(), c.to);
    MenuData data;
    std::string error;
    EXPECT_FALSE(data.LoadFromText(broken, "menu.json", &error));
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
    // Nothing was loaded into this object before, so 25 is the value it starts with. In the first
    // case a half-applied load would leave 0 here.
    EXPECT_EQ(data.freeGold, 25) << "what was there stays";
  }
}

}  // namespace
}  // namespace hl
