#pragma once
// The garage and customization screens over the showroom, on a small car catalogue made from the shipped
// data: the first cars of cars.json with the prices and ownership a test asks for, the shipped
// customization catalogue, the real car and wheel-set models. A menu controller holds the loading screen
// and the camera, as the menu scene wires them.
#include <functional>
#include <memory>
#include <string>

#include "cameras/MainMenuCameraControl.h"
#include "content/GameData.h"
#include "content/LoadingScreenBuilder.h"
#include "content/TextureLibrary.h"
#include "content/cars/WheelSetModels.h"
#include "content/menu/GarageScreensBuilder.h"
#include "content/menu/ShowroomBuilder.h"
#include "menu/Customization.h"
#include "menu/Garage.h"
#include "menu/MainMenuManager.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/Json.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "services/Loading.h"
#include "support/TempDataFolder.h"

namespace hl::testing {

struct CarSpec {
  int silver = 0;
  int gold = 0;
  bool owned = false;
};

class GarageScene {
 public:
  // `cars`: one entry per car of the catalogue (at most the shipped number).
  // `addRenderer` puts a renderer of the test's own on the engine (a null one without it).
  explicit GarageScene(const std::vector<CarSpec>& cars,
                       const std::function<void(Engine&)>& addRenderer = {}) {
    InputState::Reset();
    RenderSettings::Reset();
    engine = std::make_unique<Engine>();
    engine->AddSystem<InputSystem>();
    engine->AddSystem<UIEventSystem>();
    engine->AddSystem<AssetSystem>();
    engine->AddSystem<SdkDispatcher>();
    engine->AddSystem<AudioSystem>();
    engine->AddSystem<PhysicsWorld>();
    engine->AddSystem<TweenSystem>();
    engine->AddSystem<AnimatorSystem>();
    if (addRenderer)
      addRenderer(*engine);
    else
      engine->AddSystem<NullRenderer>();
    Json shipped = *ParseJsonText(ReadAll(ContentPaths::PathFor(CarCatalog::kCarsFile)));
    Json inventory = *ParseJsonText(ReadAll(ContentPaths::PathFor(CarCatalog::kInventoryFile)));
    Json& list = shipped["cars"];
    Json chosen = Json::array();
    for (std::size_t i = 0; i < cars.size(); ++i) {
      Json car = list.at(i);
      car["SilverPrice"] = cars[i].silver;
      car["GoldPrice"] = cars[i].gold;
      car["_cardata"]["isUnlocked"] = cars[i].owned;
      chosen.push_back(car);
    }
    list = chosen;
    std::string error;
    if (!data.cars.LoadFromText(JsonToText(shipped), "cars.json", JsonToText(inventory), "inventory.json",
                                TextureLibrary::Get, &error))
      ADD_FAILURE() << error;
    WheelSetModels::Register(data.cars.Inventory());
  }

  bool withShop = false;  // the customization's SHOP button, as a menu with a shop has it

  // Builds the showroom, the panels and the menu controller; `profile` adjusts the player first.
  void Build(const std::function<void(PlayerData&)>& profile = {}) {
    if (profile) profile(data.globalManager.playerData);
    data.globalManager.SaveIntoJson();
    showroom = BuildShowroom();
    screens = BuildGarageScreens(data, showroom, withShop);
    loading = BuildLoadingScreen(&data.globalManager);
    GameObject* menu = GameObject::Create("MainMenuManager");
    manager = menu->AddComponentWith<MainMenuManager>([&](MainMenuManager& m) {
      m.GM = &data.globalManager;
      m.Cam = showroom.cam;
      m.Loading_obj = loading;
      m.Garage_obj = screens.garage;
    });
  }
  ~GarageScene() {
    engine.reset();  // the scene's objects go before the data they point at
    Time::SetTimeScale(1.0f);
    Screen::Reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  // Steps until the showroom car is complete (or the garage gave up), then lets the loading screen go.
  bool SettleCar(int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      Frames(1);
      if (!garage().IsCarLoading()) {
        Frames(30);
        return true;
      }
    }
    return false;
  }
  // A finger on the button's centre, down and up, as a player taps it.
  void Tap(const Button& button) {
    const Rect r = button.gameObject()->GetComponent<RectTransform>()->ScreenRect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    InputState::TouchEvent(1, TouchPhase::Began, centre);
    Frames(2);
    InputState::TouchEvent(1, TouchPhase::Ended, centre);
    Frames(2);
  }

  Garage& garage() { return *screens.garage; }
  Customization& customization() { return *screens.customization; }
  PlayerData& player() { return data.globalManager.playerData; }
  Cars& car(int i) { return *data.cars.Car(i); }
  bool LoadingShown() const { return loading->canvas->IsVisible(); }

  TempDataFolder folder;
  GameData data;
  std::unique_ptr<Engine> engine;
  Showroom showroom;
  GarageScreens screens;
  Loading* loading = nullptr;
  MainMenuManager* manager = nullptr;
};

}  // namespace hl::testing
