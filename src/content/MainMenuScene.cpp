#include "content/MainMenuScene.h"

#include <string>
#include <vector>

#include "content/GameData.h"
#include "content/LoadingScreenBuilder.h"
#include "content/NotificationPopupBuilder.h"
#include "content/ServiceObjects.h"
#include "content/menu/GarageScreensBuilder.h"
#include "content/menu/HomeScreensBuilder.h"
#include "content/menu/MenuRewardScreensWiring.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/menu/SelectionScreensBuilder.h"
#include "content/menu/SettingsPanelBuilder.h"
#include "content/menu/ShopPanelBuilder.h"
#include "content/menu/ShowroomBuilder.h"
#include "content/menu/TimedRewardsBuilder.h"
#include "menu/Customization.h"
#include "menu/Garage.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelection.h"
#include "menu/Settings.h"
#include "menu/Shop.h"
#include "menu/TopBar.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progress/DailyReward.h"
#include "progress/GlobalManager.h"
#include "services/GlobalAudioManager.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"
#include "services/QuitM.h"
#include "services/StoreLinks.h"

namespace hl {

namespace {

// The store's addresses, read once a run: the home panel points at them for as long as it lives.
const StoreLinks& Links() {
  static const StoreLinks links = StoreLinks::LoadFromData();
  return links;
}

// The click of every press on the reward screens, which their builders leave to the scene. The volume
// steps are left out: the volume controller plays its own click at the volume being set.
void ClickOnEveryPress(GameObject& root) {
  std::vector<Button*> buttons;
  root.GetComponentsInChildren<Button>(buttons, true);
  for (Button* b : buttons) {
    const std::string& name = b->gameObject()->name;
    if (name.ends_with("Minus") || name.ends_with("Plus")) continue;
    b->onClick.Add(b, [] {
      if (GlobalAudioManager* audio = GlobalAudioManager::Instance) audio->PlaySound_BtnClick();
    });
  }
}

// The settings panel, the shop and the home's rewards column with its two pop-ups. On a first run the
// calendar stays closed: the tutorial's hint on PLAY comes first.
void BuildRewardScreens(MainMenuManager& menu, GameData& data) {
  SettingsPanel settings = BuildSettingsPanel(data.globalManager, data.menu, GlobalAudioManager::Instance);
  Shop* shop = BuildShopPanel(data.globalManager, data.menu);
  PlaceMenuRewardScreens(menu, settings, *shop);
  TimedRewards rewards = BuildTimedRewards(data.globalManager, data.menu);
  menu.Home_obj->Companion = rewards.column->gameObject();
  GameObject* daily = rewards.dailyPanel->gameObject();
  GameObject* more = rewards.moreGamesPanel->gameObject();
  for (GameObject* screen :
       {settings.settings->gameObject(), shop->gameObject(), rewards.column->gameObject(), daily, more})
    ClickOnEveryPress(*screen);
  if (!data.globalManager.playerData.isTutorialCompleted) {
    daily->SetActive(false);
    rewards.column->gameObject()->SetActive(false);
  }
  Ref<DailyReward> calendar(rewards.daily);
  Ref<GameObject> dailyRef(daily), moreRef(more);
  menu.ClosePopup = [calendar, dailyRef, moreRef] {
    if (GameObject* m = moreRef.Get(); m && m->activeSelf()) {
      m->SetActive(false);
      return true;
    }
    GameObject* d = dailyRef.Get();
    if (!d || !d->activeSelf()) return false;
    if (DailyReward* c = calendar.Get())
      c->ClosePanal();
    else
      d->SetActive(false);
    return true;
  };
}

void BuildScreens(MainMenuManager& menu, GameData& data) {
  menu.Top_obj = BuildTopBar(true).bar;
  // The rewards column comes with the second visit, after the first race.
  menu.Home_obj = BuildHome(&Links(), true, data.globalManager.playerData.isTutorialCompleted).home;
  BuildRewardScreens(menu, data);
  menu.ModeSelection_obj = BuildModeSelection(data.modes, true).panel;
  menu.LevelSelection_obj = BuildLevelSelection(MostLevels(data.modes), true).panel;
  menu.LevelSelection_obj->Bests = &data.bests;
  QuitDialog quit = BuildQuitDialog();
  menu.Quit_obj = quit.quit;
  Ref<MainMenuManager> owner(&menu);
  quit.quit->OpenHome = [owner] {
    if (MainMenuManager* m = owner.Get()) m->OpenHome();
  };

  NotificationUI* notification = BuildNotificationPopup();
  notification->GetComponent<Canvas>()->sortingOrder = MenuScreenOrder::kNotification;
  Loading* loading = BuildLoadingScreen(&data.globalManager);
  loading->canvas->sortingOrder = MenuScreenOrder::kLoading;
  loading->Notification = notification;
  menu.Loading_obj = loading;
}

}  // namespace

void BuildMainMenuScene(Scene& scene, GameData* data) {
  (void)scene;
  if (!data) data = GameData::Current();
  if (!data) {
    Debug::LogError("MainMenu scene: no game data loaded; the menu scene is left empty");
    return;
  }
  BuildServiceObjects();
  // The controller first: it reloads the profile as it wakes up, before the panels read it.
  auto* menu =
      GameObject::Create("MainMenuManager")->AddComponentWith<MainMenuManager>([&](MainMenuManager& m) {
        m.GM = &data->globalManager;
      });
  Showroom showroom = BuildShowroom();
  menu->Cam = showroom.cam;
  GarageScreens garage = BuildGarageScreens(*data, showroom, true);
  menu->Garage_obj = garage.garage;
  BuildScreens(*menu, *data);
}

}  // namespace hl
