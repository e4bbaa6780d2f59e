/*
 * Builds the race scene and connects its parts before play starts. BuildGamePlayScene first makes
 * the world (camera rig, light, standings, audio, effects), then the HUD, which needs the
 * standings, and last the GameManager, whose fields point at both. World carries the pointers from
 * the building steps to SetSceneReferences, and SetDataReferences adds the links into GameData.
 * WireHud has to follow SetSceneReferences because it reads the camera, the rig and the nitro
 * colours from the controller.
 */
#include "content/GamePlayScene.h"

#include "cameras/CarCameraScript.h"
#include "content/GameData.h"
#include "content/GamePlayHud.h"
#include "content/StartSequenceBuilder.h"
#include "content/TutorialBuilder.h"
#include "content/audio/GameAudio.h"
#include "content/cars/CarModels.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidMarks.h"
#include "progress/GlobalManager.h"
#include "progress/InventoryQV.h"
#include "race/BestRun.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RuntimeBatcher.h"
#include "race_screens/GameplayUI.h"
#include "services/AudioManager_GP.h"

namespace hl {

namespace {

// Scratch list of what the Build functions have made so far. It holds plain pointers and frees
// nothing when it goes out of scope at the end of the scene build.
struct World {
  Camera* camera = nullptr;
  Camera* uiCamera = nullptr;
  CarCameraScript* rig = nullptr;
  Light* sun = nullptr;
  PositionManager* standings = nullptr;
  AudioManager_GP* audio = nullptr;
  SkidMarks* skidMarks = nullptr;
  RuntimeBatcher* batcher = nullptr;
  Transform* reflectionProbe = nullptr;
  ParticleSystem* speedLines = nullptr;
  ParticleSystem* rain = nullptr;
  ParticleSystem* coins = nullptr;
  GameObject* winParticle = nullptr;
};

// The rig sits at the player's spawn point until the race rules bind it to the car; the camera hangs off
// it through the horizon pivot (turn lean) and the shake child (high-speed shake, landing dip).
void BuildCameraRig(World& w) {
  // The chain is rig, horizon pivot, shake, camera, each the child of the one before. Lean and
  // shake therefore add up on the camera without disturbing the rig's own position, so the pivots
  // must stay separate objects.
  GameObject* rig = GameObject::Create("CarCameraRig");
  w.rig = rig->AddComponent<CarCameraScript>();
  GameObject* horizon = GameObject::Create("HorizonPivot", &rig->transform());
  GameObject* shake = GameObject::Create("ShakeTransform", &horizon->transform());
  GameObject* cam = GameObject::Create("Main Camera", &shake->transform());
  cam->tag = "MainCamera";
  // The rig itself keeps the trailing distance and height; the camera sits on it.
  w.camera = cam->AddComponent<Camera>();
  w.camera->fieldOfView = 60.0f;
  w.camera->farClipPlane = 700.0f;

  // Draws nothing of the world: it only carries the interface over the race camera's picture.
  GameObject* ui = GameObject::Create("UI Camera", &cam->transform());
  w.uiCamera = ui->AddComponent<Camera>();
  w.uiCamera->renderType = CameraRenderType::Overlay;
  // Clearing depth alone keeps the race camera's colours on screen while its depth values can no
  // longer hide the interface.
  w.uiCamera->clearFlags = CameraClearFlags::Depth;
  w.uiCamera->cullingMask = 0;
  // An overlay camera is drawn as part of a base camera's stack, so without this step its picture
  // would not appear over the race.
  w.camera->AddToStack(w.uiCamera);

  // The rig finds its parts through these pointers, which have to name the same three objects that
  // were chained above.
  w.rig->Camk = w.camera;
  w.rig->HorizonPivot = &horizon->transform();
  w.rig->ShakeTransform = &shake->transform();
  // A slight lean and slide into turns at speed.
  w.rig->HorizonRotation = 4.0f;
  w.rig->HorizonPosition = 0.4f;
  w.rig->HorizonSpeed = 2.0f;
}

// A null parent puts the effect at the top of the scene, where it does not follow the camera.
ParticleSystem* MakeEffect(const char* name, Transform* parent, bool playOnAwake) {
  GameObject* object = GameObject::Create(name, parent);
  auto* effect = object->AddComponent<ParticleSystem>();
  effect->playOnAwake = playOnAwake;
  return effect;
}

// Needs w.camera to be set, because the speed lines and the rain are made as its children and
// travel with it.
void BuildEffects(World& w) {
  Transform* cam = &w.camera->transform();
  // Streaks that rush past the lens at high speed; the car plays and stops them.
  w.speedLines = MakeEffect("SpeedParticles", cam, false);
  w.speedLines->transform().SetLocalPosition({0.0f, 0.0f, 12.0f});
  // The half turn points the effect back at the lens from 12 units ahead. At 30 units a second for
  // 0.4 seconds a streak covers 12 units, so it dies about where the camera is; changing one of
  // the three numbers calls for another.
  w.speedLines->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  w.speedLines->startSpeed = 30.0f;
  w.speedLines->startLifetime = 0.4f;
  w.speedLines->startSize = 0.08f;
  // 60 a second living 0.4 seconds makes about 24 streaks at once, well under the cap of 120.
  w.speedLines->emission.rateOverTime = 60.0f;
  w.speedLines->shapeRadius = 4.0f;
  w.speedLines->maxParticles = 120;

  // Rain falls around the camera; the rain zones switch it. Its first child is what the HUD straightens.
  GameObject* rainRoot = GameObject::Create("RainParticle", cam);
  w.rain = rainRoot->AddComponent<ParticleSystem>();
  w.rain->transform().SetLocalPosition({0.0f, 12.0f, 6.0f});
  // The quarter turn aims the emitter straight down. A drop covers 25 x 0.8 = 20 units from a
  // start 12 above the camera, so it is still falling when it passes the lens and ends about 8
  // units below it.
  w.rain->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  w.rain->startSpeed = 25.0f;
  w.rain->startLifetime = 0.8f;
  w.rain->startSize = 0.05f;
  w.rain->emission.rateOverTime = 400.0f;
  w.rain->shape = ParticleShape::Cone;
  w.rain->shapeAngle = 5.0f;
  w.rain->shapeRadius = 14.0f;
  w.rain->startColor = {0.7f, 0.75f, 0.85f, 0.6f};
  // Must stay the first child made under the rain object, since the HUD picks it by that place.
  MakeEffect("Splashes", &rainRoot->transform(), true)->emission.rateOverTime = 80.0f;
  // The whole object is off, so the splashes under it are off too until the rain is switched on.
  rainRoot->SetActive(false);

  w.coins = MakeEffect("CoinsPickupParticle", nullptr, false);
  w.coins->looping = false;
  w.coins->duration = 0.5f;
  // With no steady rate the burst is the only source: 24 coins at time 0, each living 0.6 seconds,
  // and no repeat because looping is off.
  w.coins->emission.rateOverTime = 0.0f;
  w.coins->emission.bursts.push_back({0.0f, 24});
  w.coins->startColor = {1.0f, 0.85f, 0.2f, 1.0f};
  w.coins->startLifetime = 0.6f;
  w.coins->startSize = 0.25f;
  w.coins->gravityModifier = 0.5f;

  // Confetti above the winner's roof; the race controller moves it onto the car.
  w.winParticle = GameObject::Create("WinParticleCarTop");
  auto* confetti = w.winParticle->AddComponent<ParticleSystem>();
  confetti->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
  confetti->shape = ParticleShape::Sphere;
  confetti->startColor = {1.0f, 0.4f, 0.8f, 1.0f};
  confetti->gravityModifier = 0.3f;
  w.winParticle->SetActive(false);
}

// The volume controller plays the nitro zones' hiss at the player's effect volume.
void BuildAudio(World& w, const GlobalManager& global) {
  w.audio = BuildRaceAudio(&global);
  BuildVolumeController(&global);
}

// The camera rig comes first because BuildEffects, called last, hangs effects on its camera.
void BuildWorld(World& w, const GlobalManager& global) {
  BuildCameraRig(w);
  w.rig->globalManager = &global;

  GameObject* sun = GameObject::Create("Directional Light");
  // Tilts the light 50 degrees downward and turns it 30 degrees to the side, so shading falls at a
  // slant.
  sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  w.sun = sun->AddComponent<Light>();
  w.sun->type = LightType::Directional;
  w.sun->color = {1.0f, 0.96f, 0.88f, 1.0f};

  w.standings = GameObject::Create("PositionManager")->AddComponent<PositionManager>();
  BuildAudio(w, global);
  w.skidMarks = GameObject::Create("Skidmarks")->AddComponent<SkidMarks>();
  w.batcher = GameObject::Create("RuntimeBatcher")->AddComponent<RuntimeBatcher>();
  w.reflectionProbe = &GameObject::Create("Reflection Probe")->transform();
  BuildEffects(w);
}

// The open sky of the stunt modes: a deep blue overhead fading to haze at the horizon.
Sky StuntSky() {
  Sky sky;
  sky._skybox = Material::Skybox({0.16f, 0.36f, 0.78f, 1.0f}, {0.72f, 0.82f, 0.95f, 1.0f},
                                 {0.35f, 0.42f, 0.55f, 1.0f}, 1.2f);
  sky._skybox->name = "Skybox_Stunt";
  // The same colour as the haze at the skybox's horizon, so that distant track fades into the sky
  // without a visible edge; change the two together.
  sky._fogColor = {0.72f, 0.82f, 0.95f, 1.0f};
  sky._DLColor = {1.0f, 0.93f, 0.8f, 1.0f};
  return sky;
}

// Copies pointers only, so the world and the HUD must be complete by now; a field still null here
// stays null in the controller.
void SetSceneReferences(GameManager& gm, const World& w, const GamePlayHud& hud) {
  gm.Gameplay_obj = hud.gameplay;
  gm.Complete_obj = hud.complete;
  gm.Pause_obj = hud.pause;
  gm.Scoreboard_obj = hud.scoreboard;
  gm.Notification_obj = hud.notification;
  gm.Loading_obj = hud.loading;
  gm.skip_obj = hud.skipCanvas;
  gm.SpeedMeter = hud.speedMeter;
  gm.Controls = hud.controls;
  gm._camera = w.camera;
  gm._UIcamera = w.uiCamera;
  gm._camera_Parent = w.rig;
  gm.positionmanager = w.standings;
  gm.Audio = w.audio;
  gm.SkidmarksManager = w.skidMarks;
  gm._reflectionProbe = w.reflectionProbe;
  gm.runtimeBatcher = w.batcher;
  gm.speedParticles = w.speedLines;
  gm.RainParticle = w.rain;
  gm.CoinsPickupParticle = w.coins;
  gm.WinParticleCarTop = w.winParticle;
  gm.DiretionalLight = w.sun;
  gm.Noscolor1 = {0.3f, 0.8f, 1.0f, 1.0f};
  gm.Noscolor2 = {1.0f, 0.55f, 0.1f, 1.0f};
  gm.Skybox_Stunt = StuntSky();
  gm.EnvironmentReference = AssetReference{"environment/Arcade"};
  gm.RainIncluded = true;
}

BestRun* BuildBestRun(GameManager& gm, GameData& data, const GamePlayHud& hud) {
  auto* best = GameObject::Create("BestRun")->AddComponent<BestRun>();
  best->GM = &gm;
  best->bests = &data.bests;
  best->SplitPanel = hud.splitPanel;
  best->SplitText = hud.splitText;
  const CarCatalog* cars = &data.cars;
  // Captures the catalogue by pointer, so the game data must outlive this component. An index
  // without an entry gives a null model instead of a ghost.
  best->GhostModel = [cars](int index) -> GameObject* {
    const CarModelEntry* entry = cars->Entry(index);
    return entry ? CarModels::BuildGhost(*entry) : nullptr;
  };
  return best;
}

// The controller borrows the profile holder and the inventory by address; both belong to GameData,
// which has to stay alive as long as the scene uses them.
void SetDataReferences(GameManager& gm, GameData& data) {
  gm.globalManager = &data.globalManager;
  gm.Cars = data.cars.CarReferences();
  gm.inventory = &data.cars.Inventory();
}

}  // namespace

void BuildGamePlayScene(Scene& scene, GameData* data) {
  (void)scene;
  // A caller may pass null to mean the running game's data. If there is none either, the function
  // logs an error and returns before it has made a single object.
  if (!data) data = GameData::Current();
  if (!data) {
    Debug::LogError("GamePlay scene: no game data loaded; the race scene is left empty");
    return;
  }
  // Called ahead of every object of the scene, with the quick-restart flag as the profile holder
  // has it at this moment.
  GameManager::SceneBuildStarts(data->globalManager.quickRestart);
  World world;
  BuildWorld(world, data->globalManager);
  GamePlayHud hud = BuildGamePlayHud(*world.standings, data->globalManager);
  BuildGamePlayTutorials(hud);

  GameObject* controller = GameObject::Create("GameManager");
  auto* gm = controller->AddComponent<GameManager>();
  SetSceneReferences(*gm, world, hud);
  SetDataReferences(*gm, *data);
  // Comes after the HUD and the controller, as the best-run component takes its split panel and
  // text from the one and points back at the other.
  gm->bestRun = BuildBestRun(*gm, *data, hud);
  WireHud(hud, *gm);
  // Stored as a function, so the start sequence is not built here but each time the HUD calls it.
  hud.gameplay->Start_Cine_Obj = [] { return BuildStartSequence(); };
  // Passes the address of the event object inside the game data, not a copy, so that whoever
  // raises the event and the cinematic share one object.
  BuildFinishCinematic(*gm, &data->cinematicEvents);
}

}  // namespace hl
