#pragma once
// The garage panel and the showroom car behind the menu. The player browses the car catalogue, sees each
// car's name, class, stats and price, buys a car with gold and silver or unlocks it with a rewarded video,
// and goes on to customization or to the mode selection.
//
// The showroom car is put together asynchronously: the model, then its saved customization (wheel set,
// decal, suspension, body), five finished steps in all. When all five are in, the car panel is filled,
// the loading screen closes and, on the first load after the game starts, the start-up ad is decided.
// A car or wheel set that fails to load never leaves the player behind the loading screen: the garage
// shows the previous car (or the first owned car) again, logs the failure and gives the buttons back.
#include <cstdint>
#include <string>
#include <vector>

#include "menu/AppliedCust.h"
#include "menu/Menu.h"
#include "platform/assets/Assets.h"
#include "platform/core/Object.h"

namespace hl {

class Button;
class CarCustomizer;
class Cars;
class Customization;
class GP_AudioManager;
class GlobalManager;
class Image;
class InventoryQV;
class Text;
class Transform;

class Garage : public Menu {
 public:
  static const int InAnim;   // "GarageIn"
  static const int OutAnim;  // "GarageOut"
  static constexpr const char* kInClip = "GarageIn";
  static constexpr const char* kOutClip = "GarageOut";
  static constexpr int kStepsPerCar = 5;  // the model, then wheels, decal, suspension and body

  Garage();

  GlobalManager* GM = nullptr;
  const InventoryQV* inventory = nullptr;
  std::vector<AssetReference> carReferences;  // the showroom models "showroom/<i>", in display order
  // The same cars' assets, in the same order: which car to fall back on when one cannot be shown.
  std::vector<Cars*> carAssets;
  GameObject* ActiveCar = nullptr;
  Transform* CarParent = nullptr;
  std::int32_t currentCarIndex = 0;
  std::int32_t ClaimedCarIndex = 0;
  GameObject* TutorialImage = nullptr;
  GameObject* Wheel = nullptr;
  Button* NextBtn = nullptr;
  Button* PreviousBtn = nullptr;
  GameObject* SelectorBtns = nullptr;
  Image* SpeedFiller = nullptr;
  Image* AccelerationFiller = nullptr;
  Image* HandlingFiller = nullptr;
  float MaxSpeed = 100.0f;
  float MaxAcceleration = 100.0f;
  float MaxHandling = 100.0f;
  Text* CarName = nullptr;
  Text* carClassName = nullptr;
  GameObject* BuyPortion = nullptr;
  Text* SilverPriceTxt = nullptr;
  Text* GoldPriceVal = nullptr;
  GameObject* CutomizeBtn = nullptr;
  GameObject* PlayBtn = nullptr;
  Customization* Customization_obj = nullptr;
  CarCustomizer* carCustomizer = nullptr;
  AppliedCust appliedCust;
  std::int32_t carLoadingOperationCount = 0;
  // The unlock and air-wrench sounds (may be null).
  GP_AudioManager* sounds = nullptr;

  // At menu-scene start: the player's selected car becomes the showroom car.
  void InitializeGarageEnvironment();
  void Initialize() override;
  void InitializeCar(int index);
  void CheckifCarFullyLoaded();
  void InitializeCarUI(Cars& car);
  void UnloadPreviousCar();

  // Buttons.
  void NextCar();
  void PreviousCar();
  void BuyCar();
  void WatchAdForUnlockCar();
  void UnlockCarByVideo();
  void OpenCustomize();
  void OpenModeSelection();
  void BackToHome();
  void OpenShopFromGarage();

  void CloseCustomize();

  // One item on the showroom car, nothing saved.
  void ApplyfromCustomization_Wheel(int i);
  void ApplyfromCustomization_Decal(int i);
  void ApplyfromCustomization_Suspension(int i);
  void ApplyfromCustomization_Paint(int i);
  void ApplyfromCustomization_Wrap(int i);

  // The car asset of the car on display, or null while none has arrived.
  Cars* DisplayedCar() const;
  int CarCount() const { return static_cast<int>(carReferences.size()); }
  // The car on display once it is complete (-1 before the first one).
  int DisplayedCarIndex() const { return displayedIndex; }
  bool IsCarLoading() const { return loadingIndex >= 0; }

  void OnDestroy() override;

 private:
  enum class FailedPart { Model, Wheels };
  void OnCarLoaded(int index, std::uint64_t generation, const InstantiateHandle& done);
  void ApplySavedLook(int index, std::uint64_t generation);
  void CountStep(std::uint64_t generation);
  void LoadFailed(int index, FailedPart part);
  bool HasFailed(int index) const;
  void GiveUpLoading();
  void ShowBrowseButtons();
  void ShowOwnedButtons(bool owned);
  void UnloadPreviousWheel();
  void KeepWheels(GameObject* wheels);
  void DecideStartUpAd();
  void CloseLoadingScreen();
  void PlayUnlockSound();
  // The selected car when it is one of the catalogue's and the player owns it, else the first owned car.
  int ClampedSelectedCar() const;
  int FirstOwnedCar() const;

  Ref<GameObject> activeCar;  // watches ActiveCar and Wheel, which the scene may take first
  Ref<GameObject> wheelSet;
  std::uint64_t loadGeneration = 0;  // a newer load makes an older one's completion stale
  int loadingIndex = -1;
  int displayedIndex = -1;
  std::vector<int> failedIndices;  // cars that failed in this run of loads, so recovery cannot loop
};

}  // namespace hl
