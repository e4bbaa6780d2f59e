// The race scene's set-up: environment, race layout and car load one after another, then the race rules take
// over and call back AllEnemiesSpawned. Each load continues in its completion callback; a step that fails
// ends the set-up through RaceSetUpFailed, which tells the player and goes back to the menu.
#include "race/GameManager.h"

#include <string>
#include <vector>

#include "cameras/CarCameraScript.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "progress/CarCustomization.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/DecalQV.h"
#include "progress/GlobalManager.h"
#include "progress/InventoryQV.h"
#include "progress/Mode_SO.h"
#include "progress/WheelQV.h"
#include "progress/Wheels_manager.h"
#include "race/BestRun.h"
#include "race/EnvironmentInfo.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/RuntimeBatcher.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/SpeedMeterSettings.h"
#include "services/Loading.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PathAutopilot.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
constexpr float kFarClip = 700.0f;
constexpr float kFarClipLowQuality = 600.0f;
constexpr int kCarComplete = 5;  // the car and its four assembly steps

int CountTagged(const Transform& root, const char* tag) {
  int count = root.gameObject()->CompareTag(tag) ? 1 : 0;
  for (int i = 0; i < root.childCount(); ++i) count += CountTagged(*root.GetChild(i), tag);
  return count;
}
}  // namespace

Mode_SO* GameManager::CurrentMode() const { return globalManager ? globalManager->CurrentMode : nullptr; }

bool GameManager::IsArcade() const {
  const Mode_SO* mode = CurrentMode();
  return mode && mode->Type == ModeType::Arcade;
}

std::string GameManager::LevelText() const {
  return std::to_string(globalManager ? globalManager->CurrentLevel : 0);
}

void GameManager::OnEnable() {
  Instance = this;
  do_once = false;
  reportRecorded = false;
  raceReady = false;
  leaving = false;
  quickStart = globalManager && globalManager->quickRestart;
  if (globalManager) globalManager->quickRestart = false;
  setUpFailed = false;
  setupStartFrame = static_cast<long long>(Time::frameCount());
  state = GP_State::Gameplay;
  // The scene is marked before the loading screen comes up, so that the screen shows the race it covers.
  if (globalManager) globalManager->activeScene = GameScenes::GamePlay;
  // A quick restart keeps the race in view: the scene comes back without the loading screen, which the
  // scene is built showing so that nothing flashes before this point.
  if (Loading_obj) {
    if (quickStart)
      Loading_obj->HideAtOnce();
    else
      Loading_obj->Initialize();
  }
  IsGamePlayHalted = true;
  Mode_SO* mode = CurrentMode();
  if (!mode) return RaceSetUpFailed("no current mode is set");
  globalManager->MarkTutorialComplete();
  report = RaceReport{};
  report.mode = std::string(mode->Name());
  report.level = globalManager->CurrentLevel;
  if (mode->Type == ModeType::Arcade) {
    Assets::InstantiateAsync(EnvironmentReference).Completed().Add(this, &GameManager::OnEnvironmentLoaded);
    return;
  }
  RenderSettings::skybox = Skybox_Stunt._skybox;
  if (DiretionalLight) DiretionalLight->color = Skybox_Stunt._DLColor;
  InitializeRace();
}

void GameManager::OnDisable() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::OnEnvironmentLoaded(const InstantiateHandle& handle) {
  GameObject* env = handle.Result();
  if (!env) {
    return RaceSetUpFailed("the arcade environment '" + EnvironmentReference.key +
                           "' did not load: " + handle.Error());
  }
  Environment = env->GetComponent<EnvironmentInfo>();
  if (!Environment) Debug::LogError("GameManager: '", EnvironmentReference.key, "' has no EnvironmentInfo");
  // Batched once, before the race layout adds anything to the scene.
  if (runtimeBatcher) {
    runtimeBatcher->currentEnv = env;
    runtimeBatcher->GetObjectsForBatching();
  }
  InitializeRace();
}

void GameManager::InitializeRace() {
  Mode_SO* mode = CurrentMode();
  const Race* race = mode ? mode->RaceForLevel(globalManager->CurrentLevel) : nullptr;
  if (!race) return RaceSetUpFailed("there is no race for level " + LevelText());
  ra = *race;
  if (ra.secondaryMissionType != SecondaryMissionType::None) {
    SecondaryMissionTarget = ra.secondaryMissionTargetValue1;
    SecondaryMissionTarget2 = ra.secondaryMissionTargetValue2;
    SecondaryMissionCurrent = -1.0f;
    AddSecondaryMissionProgress(1.0f);  // the mission starts at 0 and the HUD shows it
  }
  report.missionType = std::string(NameOf(ra.secondaryMissionType));
  report.missionTarget = SecondaryMissionTarget;
  Assets::InstantiateAsync(ra.race).Completed().Add(this, &GameManager::OnRaceLayoutLoaded);
}

// Two layouts the race rules cannot run are refused here, by name, instead of failing later: opponents
// outside the arcade (they take their first node from the arcade environment), and more check-point triggers
// than time bonuses (each trigger takes the next bonus of the list).
bool GameManager::LayoutIsPlayable(GameObject& layout, std::string& refused) const {
  const std::string& name = ra.race.key;
  if (!MyRace) {
    refused = Debug::Join("race layout '", name, "' has no RaceManager_QV; the layout is refused");
    return false;
  }
  if (!IsArcade() && !MyRace->Opponents.empty()) {
    refused = Debug::Join("race layout '", name, "' lists ", MyRace->Opponents.size(),
                          " opponents, but only arcade layouts may have opponents; the layout is refused");
    return false;
  }
  const int triggers = CountTagged(layout.transform(), "CheckPoint");
  if (triggers > static_cast<int>(MyRace->CheckPoints.size())) {
    refused = Debug::Join("race layout '", name, "' has ", triggers, " check-point triggers but only ",
                          MyRace->CheckPoints.size(), " CheckPoints entries; the layout is refused");
    return false;
  }
  return true;
}

void GameManager::OnRaceLayoutLoaded(const InstantiateHandle& handle) {
  GameObject* layout = handle.Result();
  if (!layout) return RaceSetUpFailed("race layout '" + ra.race.key + "' did not load: " + handle.Error());
  MyRace = layout->GetComponent<RaceManager_QV>();
  std::string refused;
  if (!LayoutIsPlayable(*layout, refused)) {
    MyRace = nullptr;
    Assets::ReleaseInstance(layout);
    return RaceSetUpFailed(refused);
  }
  if (Gameplay_obj) Gameplay_obj->raceManager = MyRace;
  const int selected = globalManager->playerData.SelectedCar;
  if (selected < 0 || selected >= static_cast<int>(Cars.size())) {
    return RaceSetUpFailed("PlayerData.SelectedCar " + std::to_string(selected) + " is not one of the " +
                           std::to_string(Cars.size()) + " cars of the race scene");
  }
  Assets::InstantiateAsync(Cars[static_cast<std::size_t>(selected)])
      .Completed()
      .Add(this, &GameManager::OnCarLoaded);
}

void GameManager::OnCarLoaded(const InstantiateHandle& handle) {
  GameObject* car = handle.Result();
  CarController_QV* controller = car ? car->GetComponent<CarController_QV>() : nullptr;
  if (!controller) {
    if (car) Assets::ReleaseInstance(car);
    return RaceSetUpFailed(car ? "the player's car has no CarController_QV"
                               : "the player's car did not load: " + handle.Error());
  }
  PlayerCar = controller;
  carLoadingOperationCount = 1;
  carCustomizer = car->GetComponent<CarCustomizer>();
  if (carCustomizer && carCustomizer->car_SO) carCustomizer->car_SO->GetFromJson();
  AssembleCar();
  PlaceCarInScene(*car);
}

void GameManager::PlaceCarInScene(GameObject& car) {
  PathController* path = car.GetComponent<PathController>();
  if (!path || !positionmanager || !MyRace)
    return RaceSetUpFailed("the player's car needs a PathController, and the scene a PositionManager");
  if (Gameplay_obj) PlayerCar->Nos_Filler = Gameplay_obj->Nos_Filler;
  car.SetActive(true);  // the car registers itself through GetCarReference
  if (_reflectionProbe && PlayerCar->carBody_obj) {
    _reflectionProbe->SetParent(&PlayerCar->carBody_obj->transform(), false);
    _reflectionProbe->SetLocalPosition(Vec3::zero);
    _reflectionProbe->SetLocalRotation(Quat::identity);
    _reflectionProbe->SetLocalScale(Vec3::one);
  }
  vfx_obj = car.GetComponent<VehicleAVFX>();
  if (SpeedMeter) {
    SpeedMeter->Car = PlayerCar.Get();
    SpeedMeter->AVFX = vfx_obj.Get();
    SpeedMeter->GearThresholds = PlayerCar->GearThresholds;
    SpeedMeter->gameObject()->SetActive(true);
    SpeedMeter->Initialize();
  }
  positionmanager->cars.push_back(path);
  positionmanager->positions.push_back(1);
  positionmanager->Names.push_back("You");
  // On the better quality levels the engine stays silent until the first accelerator press.
  const bool lowQuality = globalManager->Quality == QualitySetting::Low;
  if (_camera) _camera->farClipPlane = lowQuality ? kFarClipLowQuality : kFarClip;
  if (!lowQuality && vfx_obj && vfx_obj->engineAudio) vfx_obj->engineAudio->SetMute(true);
  if (PathAutopilot::Enabled && !car.GetComponent<PathAutopilot>()) {
    PlayerInput* input = car.GetComponent<PlayerInput>();
    CarController_QV* controller = PlayerCar.Get();
    car.AddComponentWith<PathAutopilot>([&](PathAutopilot& pilot) {
      pilot.input = input;
      pilot.path = path;
      pilot.car = controller;
    });
  }
  MyRace->Initialize(PlayerCar.Get());
}

void GameManager::GetCarReference(CarController_QV* car) {
  PlayerCar = car;
  Input = car ? car->GetComponent<PlayerInput>() : nullptr;
}

void GameManager::AllEnemiesSpawned() {
  Time::SetTimeScale(1.0f);
  if (quickStart) {
    // Nothing to close and no banner to bring up; the short countdown cannot be skipped.
    if (skip_obj) skip_obj->SetEnabled(false);
  } else if (Loading_obj) {
    Loading_obj->CloseLoading();
  }
  if (bestRun) bestRun->PrepareRace();
  if (Gameplay_obj) {
    Gameplay_obj->quickStart = quickStart;
    Gameplay_obj->AllAssetsSpawned(ra);
  }
  raceReady = true;
}

void GameManager::Skip_Start_Cinamatics() {
  if (skip_obj) skip_obj->SetEnabled(false);
  if (Gameplay_obj) Gameplay_obj->Skip_Start_Cinematics();
}

// The car's saved customization goes on in four steps; the set-up does not wait for the wheel set, so the
// race may start before the wheels are on.
void GameManager::AssembleCar() {
  CarCustomizer* model = carCustomizer.Get();
  if (!model || !inventory || !model->car_SO) {
    Debug::LogWarning(
        "GameManager: the player's car has no customizer, car asset or inventory; it races as built");
    return;
  }
  StartLoadingWheel(model->GetSelectedItemIndex(ItemType::Wheel));
  StartLoadingDecal(model->GetSelectedItemIndex(ItemType::Decal));
  StartLoadingSuspension(model->GetSelectedItemIndex(ItemType::Suspension));
  StartLoadingWhetherWrapOrPaint();
  if (carLoadingOperationCount < kCarComplete)
    Debug::Log("GameManager: the race starts with ", carLoadingOperationCount, " of ", kCarComplete,
               " car loading steps done");
}

void GameManager::StartLoadingWheel(int SelectedItemIndex) {
  CarCustomizer* model = carCustomizer.Get();
  const WheelQV* wheels = inventory ? inventory->Wheel(SelectedItemIndex) : nullptr;
  if (!model || !wheels) {
    Debug::LogWarning("GameManager: no wheel set ", SelectedItemIndex, " to put on the car");
    return;
  }
  WheelAssetReference = wheels->GetAssetReference();
  Ref<GameManager> self(this);
  // A wheel set that fails to load leaves the car without wheels and this step uncounted; the race goes on.
  CarCustomization::LoadWheels(*model, *inventory, SelectedItemIndex, [self](GameObject* mounted) {
    if (!self) return;
    self->Wheel = mounted;
    ++self->carLoadingOperationCount;
  });
}

void GameManager::OnWheelLoaded(const InstantiateHandle& handle) {
  if (handle.Status() != AsyncOperationStatus::Succeeded || !handle.Result()) {
    Debug::LogWarning("GameManager: wheel set '", WheelAssetReference.key,
                      "' did not load: ", handle.Error());
    return;
  }
  Wheel = handle.Result();
  ++carLoadingOperationCount;
}

void GameManager::StartLoadingDecal(int SelectedItemIndex) {
  if (!carCustomizer || !inventory) return;
  CarCustomization::ShowDecal(*carCustomizer, *inventory, SelectedItemIndex);
  const DecalQV* decal = SelectedItemIndex != 0 ? inventory->Decal(SelectedItemIndex) : nullptr;
  Decal = decal ? decal->_object : nullptr;
  ++carLoadingOperationCount;
}

void GameManager::StartLoadingSuspension(int SelectedItemIndex) {
  if (!carCustomizer || !inventory) return;
  CarCustomization::ShowSuspension(*carCustomizer, *inventory, SelectedItemIndex);
  ++carLoadingOperationCount;
}

void GameManager::StartLoadingWhetherWrapOrPaint() {
  if (!carCustomizer || !inventory) return;
  const std::shared_ptr<Material>& body = carCustomizer->carBody_mat;
  if (body) BodyTexture = std::dynamic_pointer_cast<Texture>(body->mainTexture);
  CarCustomization::ShowBody(*carCustomizer, *inventory);
  if (body) BodyTexture = std::dynamic_pointer_cast<Texture>(body->mainTexture);
  ++carLoadingOperationCount;
}

void GameManager::UnloadPreviousCar() {
  if (!PlayerCar) return;
  UnloadPreviousWheel();
  Assets::ReleaseInstance(PlayerCar->gameObject());
  PlayerCar = nullptr;
}

void GameManager::UnloadPreviousWheel() {
  if (!Wheel) return;
  if (Wheels_manager* set = Wheel->GetComponent<Wheels_manager>()) set->GetWheelsBack();
  Assets::ReleaseInstance(Wheel.Get());
  Wheel = nullptr;
}

// The race time of the report: it runs while play runs, so the start sequence and the result do not count.
void GameManager::Update() {
  if (!IsGamePlayHalted) racingTime += Time::deltaTime();
  if (Input::GetKeyDown(kQuickRestartKey)) QuickRestart();
}

}  // namespace hl
