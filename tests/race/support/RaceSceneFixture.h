/*
 * Prepares a race in two stages so that a test can change the rules in between. SetUp fills the
 * mode and registers prefab factories, but creates no scene objects. Build then assembles the
 * scene under an inactive root, wires the controller's references and finally switches the root
 * on. The race set-up asks for the prefabs by key, and the factories read the fixture's fields at
 * that moment, so nodeCount, opponentNames, layoutSetup and checkPointTriggers must be changed
 * before then. StartRace steps frames until the controller lets play begin.
 */
#pragma once
// A race scene as the scene builder makes it, small: the race controller with its HUD, screens, standings,
// camera rig and loading screen, an arcade mode of three levels, and prefabs for the environment (a straight
// line of nodes along +Z), the race layout, the player's car and the opponents. Each prefab records its
// build in `built`, so a test can read the order of the set-up.
#include <functional>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "cameras/CarCameraScript.h"
#include "content/GameLayers.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/EnvironmentInfo.h"
#include "race/GameManager.h"
#include "race/Node.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/RaceReport.h"
#include "race/RuntimeBatcher.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/SpeedMeterSettings.h"
#include "services/AnalyicsManager.h"
#include "services/AudioManager_GP.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"
#include "support/TempDataFolder.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"

namespace hl::testing {

class RaceScene : public EngineTest {
 protected:
  // Node i stands at z = 20 * (i + 1), so six nodes run from 20 to 120. The environment and the
  // layout both use this formula and so agree on the track.
  static constexpr float kNodeSpacing = 20.0f;

  TempDataFolder folder;
  GlobalManager global;
  Mode_SO mode;
  std::vector<std::string> built;
  // Each name becomes one opponent, and the layout makes one spawn point more than there are
  // names, for the player.
  std::vector<std::string> opponentNames{"Ava", "Ben"};
  int nodeCount = 6;
  std::function<void(RaceManager_QV&)> layoutSetup;  // the test's rules for the layout
  int checkPointTriggers = 0;

  GameManager* gm = nullptr;
  GameplayUI* hud = nullptr;
  CompleteUI* complete = nullptr;
  NotificationUI* note = nullptr;
  Loading* loading = nullptr;
  PositionManager* pm = nullptr;
  CarCameraScript* rig = nullptr;
  RuntimeBatcher* batcher = nullptr;
  SpeedMeterSettings* speedometer = nullptr;
  Camera* camera = nullptr;
  Text* noteText = nullptr;

  void SetUp() override {
    engine.AddSystem<SdkDispatcher>();
    engine.AddSystem<AudioSystem>();
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<TweenSystem>();
    // The analytics and report logs are shared between tests, so both are emptied before this test
    // writes to them.
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(folder.File("analytics.jsonl"), DependencyStatus::Available, 0.0f);
    RaceReportLog::Clear();
    mode.Type = ModeType::Arcade;
    mode.EventString = "Arcade";
    mode.JsonName = "ArcadeMode";
    mode.TotalLevels = 3;
    for (int i = 0; i < 3; ++i) {
      Race race;
      race.race.key = "layout";
      // Rewards differ by entry, 100, 200 and 300 silver with 1, 2 and 3 gold, so a payout shows
      // which race it came from.
      race.SilverReward = 100 * (i + 1);
      race.GoldReward = i + 1;
      mode.Races.push_back(race);
    }
    mode.SetNewPlayerData({true, 0, 2, 1});  // level 2 is the newest
    // The controller reaches the mode through this pointer, so a later change to `mode`, as in
    // UseStuntMode, is seen without setting it again.
    global.CurrentMode = &mode;
    global.CurrentLevel = 2;
    RegisterPrefabs();
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    EngineTest::TearDown();
  }

  // Call it before the set-up runs, since the layout reads the names when it is built. With no
  // names it gets a single spawn point and no opponents.
  void UseStuntMode() {
    mode.Type = ModeType::Classic;
    mode.EventString = "Classic";
    opponentNames.clear();
  }

  // Builds the scene and, unless told not to, enables the race controller, which starts the set-up.
  void Build(bool enable = true) {
    GameObject* services = GameObject::Create("Analytics");
    services->AddComponent<AnalyicsManager>();
    Frames(2);  // the analytics check answers
    // The road under the whole track, so that the car floats on it instead of falling.
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = GameLayers::kGround;
    ground->transform().SetPosition({0.0f, -2.0f, 50.0f});
    // The top of the road is at y = -1.5 and it reaches from z = -150 to 250. The six default
    // nodes end at 120; more than twelve would run past its edge.
    ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
    GameObject* root = GameObject::Create("RaceScene");
    // Everything below is created under an inactive root, so no component wakes before the
    // references it needs are in place.
    root->SetActive(false);
    gm = root->AddComponent<GameManager>();
    gm->globalManager = &global;
    // These keys must match the names used in RegisterPrefabs.
    gm->EnvironmentReference.key = "env";
    gm->Cars = {AssetReference{"car"}};
    // Both helpers store what they make in gm, so they come after the controller has been created.
    BuildHud(*root);
    BuildScreens(*root);
    pm = GameObject::Create("Standings", &root->transform())->AddComponent<PositionManager>();
    gm->positionmanager = pm;
    rig = GameObject::Create("Rig", &root->transform())->AddComponent<CarCameraScript>();
    gm->_camera_Parent = rig;
    camera = GameObject::Create("Camera", &rig->transform())->AddComponent<Camera>();
    gm->_camera = camera;
    batcher = GameObject::Create("Batcher", &root->transform())->AddComponent<RuntimeBatcher>();
    gm->runtimeBatcher = batcher;
    GameObject* meter = GameObject::Create("Speedometer", &root->transform());
    speedometer = meter->AddComponent<SpeedMeterSettings>();
    meter->SetActive(false);
    gm->SpeedMeter = speedometer;
    // With enable false the test can still alter the wiring, and must then activate the root
    // itself to start the set-up.
    if (enable) root->SetActive(true);
  }

  // Steps frames until the race runs (or gives up after `limit`).
  bool StartRace(int limit = 20) {
    // The flag is tested before each step, so a race already running costs no frame. The default
    // limit of 20 frames is 0.4 s; a false result means play is still halted.
    for (int i = 0; i < limit && gm->IsGamePlayHalted; ++i) Frames(1);
    return !gm->IsGamePlayHalted;
  }

  CarController_QV* Car() const { return gm->PlayerCar.Get(); }
  // Usable only once the car has registered with the controller; before that there is nothing to
  // dereference, whereas Car() can be compared with null.
  Transform& CarTransform() const { return gm->PlayerCar->transform(); }

  // Looks for the text anywhere within a line, with case counting, over all the diagnostics held
  // so far.
  bool LogMentions(const std::string& text) const {
    for (const std::string& line : Debug::Diagnostics())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  void BuildHud(GameObject& root) {
    GameObject* hudObject = GameObject::Create("HUD", &root.transform());
    hudObject->AddComponent<Canvas>();
    hud = hudObject->AddComponent<GameplayUI>();
    gm->Gameplay_obj = hud;
    hud->TimerPanel = GameObject::Create("TimerPanel", &hudObject->transform());
    // This panel, the checkpoint panel, the progress bar and the wrong-way sign start inactive, so
    // finding one active later means the race switched it on.
    hud->TimerPanel->SetActive(false);
    hud->Min = GameObject::Create("Min", &hud->TimerPanel->transform())->AddComponent<Text>();
    hud->Sec = GameObject::Create("Sec", &hud->TimerPanel->transform())->AddComponent<Text>();
    hud->CP_Left_Panel = GameObject::Create("CPLeft", &hudObject->transform());
    hud->CP_Left_Panel->SetActive(false);
    hud->CP_Left_Value =
        GameObject::Create("CPValue", &hud->CP_Left_Panel->transform())->AddComponent<Text>();
    hud->ProgressBar = GameObject::Create("Progress", &hudObject->transform());
    hud->ProgressBar->SetActive(false);
    hud->Controls = GameObject::Create("Controls", &hudObject->transform());
    hud->PauseBtn = GameObject::Create("Pause", &hudObject->transform())->AddComponent<Button>();
    hud->CamBtn = GameObject::Create("Cam", &hudObject->transform())->AddComponent<Button>();
    hud->wrongWay = GameObject::Create("WrongWay", &hudObject->transform());
    hud->wrongWay->SetActive(false);
    hud->Nos_Filler = GameObject::Create("Nos", &hudObject->transform())->AddComponent<Image>();
    hud->SecondaryMission_CurrentVal =
        GameObject::Create("Mission", &hudObject->transform())->AddComponent<Text>();
    pmTexts = GameObject::Create("StandingsTexts", &hudObject->transform());
  }
  void BuildScreens(GameObject& root) {
    GameObject* screens = GameObject::Create("Screens", &root.transform());
    complete = screens->AddComponent<CompleteUI>();
    complete->Complete_Stats_Panel =
        GameObject::Create("Stats", &screens->transform())->AddComponent<Canvas>();
    // The statistics panel and the loading screen are hidden through their canvas while their
    // objects stay active, so tests should look at the canvas to see whether they are shown.
    complete->Complete_Stats_Panel->SetEnabled(false);
    gm->Complete_obj = complete;
    GameObject* popup = GameObject::Create("Notification", &root.transform());
    note = popup->AddComponent<NotificationUI>();
    note->SmallNotification = &popup->transform();
    noteText = GameObject::Create("Text", &popup->transform())->AddComponent<Text>();
    note->SmallNotificationText = noteText;
    gm->Notification_obj = note;
    GameObject* screen = GameObject::Create("Loading", &root.transform());
    loading = screen->AddComponent<Loading>();
    loading->canvas = screen->AddComponent<Canvas>();
    loading->canvas->SetEnabled(false);
    // The same GlobalManager as the controller's, so both see one current mode and level.
    loading->Glbl = &global;
    // With a single tip, the text shown does not depend on which entry is picked.
    loading->Tips = {"Hold the nitro for the straights"};
    loading->TipsVal = GameObject::Create("Tip", &screen->transform())->AddComponent<Text>();
    gm->Loading_obj = loading;
  }
  void RegisterPrefabs() {
    // The factories capture the fixture and note each build in `built` before creating anything,
    // so the list follows the order in which the set-up asks for prefabs.
    Assets::Register("env", [this](Transform* parent) {
      built.push_back("environment");
      GameObject* env = GameObject::Create("Environment", parent);
      auto* info = env->AddComponent<EnvironmentInfo>();
      for (int i = 0; i < nodeCount; ++i) {
        GameObject* node = GameObject::Create("Node" + std::to_string(i), &env->transform());
        node->transform().SetPosition({0.0f, 0.0f, kNodeSpacing * static_cast<float>(i + 1)});
        node->tag = "Node";
        info->nodes.push_back(node->AddComponent<Node>());
        // Nodes start inactive, so a node found active has been switched on by the race.
        node->SetActive(false);
      }
      return env;
    });
    Assets::Register("layout", [this](Transform* parent) {
      // The entry tells whether the batcher had already been given the environment when the layout
      // was requested. The null check covers a layout built without Build having made a batcher.
      built.push_back(batcher && batcher->currentEnv ? "layout after batching" : "layout");
      GameObject* layout = GameObject::Create("Layout", parent);
      auto* rules = layout->AddComponent<RaceManager_QV>();
      // The loop runs to size() inclusive: two names give three grid places, at (0, 0, 0), (3, 0,
      // -2) and (6, 0, -4), each further to the side and further back.
      for (std::size_t k = 0; k <= opponentNames.size(); ++k) {
        GameObject* spawn = GameObject::Create("Spawn" + std::to_string(k), &layout->transform());
        spawn->transform().SetPosition({3.0f * static_cast<float>(k), 0.0f, -2.0f * static_cast<float>(k)});
        rules->SpawnPoints.push_back(&spawn->transform());
      }
      // All opponents share one prefab and differ only in name.
      for (const std::string& name : opponentNames) rules->Opponents.push_back({AssetReference{"opp"}, name});
      rules->FirstPathIndex = 0;
      // Follows nodeCount: with six nodes it is 6, one more than the index of the last node.
      rules->LastPathIndex = nodeCount;
      Paths path;
      for (int i = 0; i < nodeCount; ++i) {
        GameObject* node = GameObject::Create("PathNode" + std::to_string(i), &layout->transform());
        node->transform().SetPosition({0.0f, 0.0f, kNodeSpacing * static_cast<float>(i + 1)});
        path.nodes.push_back(&node->transform());
      }
      rules->RacePaths.push_back(path);
      for (int i = 0; i < checkPointTriggers; ++i)
        GameObject::Create("CheckPoint" + std::to_string(i), &layout->transform())->tag = "CheckPoint";
      // Runs last, so a test's rules can override any default set above.
      if (layoutSetup) layoutSetup(*rules);
      return layout;
    });
    Assets::Register("car", [this](Transform* parent) {
      built.push_back("car");
      GameObject* car = GameObject::Create("PlayerCar", parent);
      // Switched off before any component is added, so that the car's components first become
      // enabled when the whole car is complete. Enabling is also when the car reports itself to
      // the controller.
      car->SetActive(false);  // the race controller switches it on
      car->tag = "Player";
      auto* body = car->AddComponent<Rigidbody>();
      body->useGravity = false;
      car->AddComponent<BoxCollider>();
      car->AddComponent<PlayerInput>();
      car->AddComponent<PathController>();
      auto* effects = car->AddComponent<VehicleAVFX>();
      effects->engineAudio = car->AddComponent<AudioSource>();
      car->AddComponentWith<CarController_QV>(
          [](CarController_QV& controller) { controller.whatIsGround = GameLayers::kGroundMask; });
      return car;
    });
    Assets::Register("opp", [this](Transform* parent) {
      built.push_back("opponent");
      GameObject* car = GameObject::Create("Opponent", parent);
      // An opponent has a path follower but no body or collider, so the physics neither moves it
      // nor reports contacts with it.
      car->tag = "Opponent";
      car->AddComponent<PathController>();
      return car;
    });
  }

 protected:
  // An empty parent under the HUD on which a test can hang the standings texts; null until Build
  // has run.
  GameObject* pmTexts = nullptr;
};

}  // namespace hl::testing
