/*
 * Loads scene 0 through the real scene registration and checks the splash it builds: title,
 * version text, link to the global data and a loading bar that grows with time. The systems are
 * added in SetUp, before the scene is loaded, and two frames pass before anything is looked up.
 */
#include "TestEngine.h"
#include "content/GameData.h"
#include "content/GameScenes.h"
#include "content/SplashScreenBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/SplashManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class SplashSceneTest : public EngineTest {
 protected:
  testing::TempDataFolder folder;
  void SetUp() override {
    engine.AddSystem<SceneSystem>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<SdkDispatcher>();
  }
  GameData data;
  void TearDown() override {
    Device::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(SplashSceneTest, TheSplashSceneShowsItsTitleAndFillsItsBar) {
  // Set to something other than startUp, so that the check below proves the splash changed it.
  data.globalManager.userFlow = UserFlow::home;
  RegisterGameScenes();
  SceneManager::LoadScene(0);
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name, "Splash");
  GameObject* go = GameObject::Find("SplashManager");
  ASSERT_NE(go, nullptr);
  auto* splash = go->GetComponent<SplashManager>();
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(splash->VersionVal, nullptr);
  ASSERT_NE(splash->Filler, nullptr);
  // Compares addresses: the splash must work on this fixture's own manager, not on a copy.
  EXPECT_EQ(splash->_globalManager, &data.globalManager);
  EXPECT_EQ(data.globalManager.userFlow, UserFlow::startUp);
  EXPECT_EQ(splash->VersionVal->text, Device::ApplicationVersion());
  EXPECT_TRUE(splash->VersionVal->gameObject()->activeInHierarchy());
  GameObject* title = GameObject::Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<Text>()->text, "HOVERLINE");
  EXPECT_FLOAT_EQ(splash->Filler->localScale().x, 0.0f);
  // The bar started at 0 and must now be strictly between 0.4 and 0.6, so a stuck bar fails and so
  // does one that is already full.
  Frames(200);
  EXPECT_GT(splash->Filler->localScale().x, 0.4f);
  EXPECT_LT(splash->Filler->localScale().x, 0.6f);
}

}  // namespace
}  // namespace hl
