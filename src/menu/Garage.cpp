/*
 * Browses and buys cars with two indices: currentCarIndex is the car on display, ClaimedCarIndex
 * the one that counts as the player's. NextCar and PreviousCar move the first; the second follows
 * when the displayed car is owned, bought or won. Opening the garage sets both from the saved
 * profile, and BackToHome brings the display back to the claimed car. The methods that leave for
 * another screen hand their next step to ExitTransition as a callback.
 */
#include "menu/Garage.h"

#include <string>

#include "cameras/MainMenuCameraControl.h"
#include "menu/Customization.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/GlobalManager.h"
#include "services/AdsManager.h"
#include "services/AnalyicsManager.h"
#include "services/GP_AudioManager.h"

namespace hl {

const int Garage::InAnim = AnimationHash(Garage::kInClip);
const int Garage::OutAnim = AnimationHash(Garage::kOutClip);

Garage::Garage() : Menu(MenuPanels::Garage, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

namespace {

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}

// A full mark of 0 or less gives an empty bar instead of a division by zero; 60 of 120 fills half.
void SetFill(Image* bar, float value, float full) {
  if (bar) bar->SetFillAmount(full > 0.0f ? value / full : 0.0f);
}

MainMenuManager* Menus() { return MainMenuManager::Instance; }

}  // namespace

// A car counts only if its index lies within both carAssets and carReferences. The result is 0
// when none is owned, and also when there are no cars at all, so 0 is not proof of a usable car.
int Garage::FirstOwnedCar() const {
  for (std::size_t i = 0; i < carAssets.size() && i < carReferences.size(); ++i)
    if (carAssets[i] && carAssets[i]->_cardata.isUnlocked) return static_cast<int>(i);
  return 0;
}

// Turns the saved choice into an index to show. With 5 cars a saved 7 is out of range and the
// first owned car is taken; with no GM, car 0 is tried. An index in range that has no asset is
// returned unchanged, as there is no ownership to test.
int Garage::ClampedSelectedCar() const {
  const int selected = GM ? GM->playerData.SelectedCar : 0;
  if (selected < 0 || selected >= CarCount()) {
    const int fallback = FirstOwnedCar();
    Debug::LogError("garage: the selected car ", selected, " is not one of the ", CarCount(),
                    " cars; showing car ", fallback, " instead");
    return fallback;
  }
  // A damaged profile may name a car the player never bought: the player's car is one they own.
  Cars* car = static_cast<std::size_t>(selected) < carAssets.size()
                  ? carAssets[static_cast<std::size_t>(selected)]
                  : nullptr;
  if (car) {
    // The car's record is loaded first because the ownership test on the next line reads it.
    car->GetFromJson();
    if (!car->_cardata.isUnlocked) {
      const int fallback = FirstOwnedCar();
      Debug::LogError("garage: the selected car ", selected, " is not owned; showing car ", fallback,
                      " instead");
      return fallback;
    }
  }
  return selected;
}

void Garage::ShowBrowseButtons() {
  SetShown(NextBtn, currentCarIndex < CarCount() - 1);
  SetShown(PreviousBtn, currentCarIndex > 0);
}

void Garage::ShowOwnedButtons(bool owned) {
  SetShown(CutomizeBtn, owned);
  SetShown(PlayBtn, owned);
  SetShown(BuyPortion, !owned);
}

void Garage::InitializeGarageEnvironment() {
  currentCarIndex = ClaimedCarIndex = ClampedSelectedCar();
  ShowBrowseButtons();
  // With no cars the index set above is still 0, so this test has to come before InitializeCar
  // uses it.
  if (CarCount() == 0) {
    Debug::LogError("garage: there are no cars to show");
    GiveUpLoading();
    return;
  }
  InitializeCar(currentCarIndex);
}

void Garage::Initialize() {
  Menu::Initialize();
  if (GM && !GM->playerData.isTutorialCompleted) {
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("T_Garage");
    SetShown(TutorialImage, true);
  }
  currentCarIndex = ClaimedCarIndex = ClampedSelectedCar();
  ShowBrowseButtons();
  // InitializeCar is not called here, unlike in InitializeGarageEnvironment: only the panel's
  // buttons, texts and bars are brought up to date.
  if (Cars* car = DisplayedCar()) InitializeCarUI(*car);
}

// Does more than fill the panel: for an owned car it also moves the claim and saves the profile.
// For a locked one the claim stays put, which is what lets BackToHome return to the player's car.
void Garage::InitializeCarUI(Cars& car) {
  if (car._cardata.isUnlocked) {
    ShowOwnedButtons(true);
    // Browsing onto an owned car makes it the player's car.
    ClaimedCarIndex = currentCarIndex;
    if (GM) {
      GM->playerData.SelectedCar = currentCarIndex;
      GM->SaveIntoJson();
    }
  } else {
    ShowOwnedButtons(false);
  }
  SetText(SilverPriceTxt, std::to_string(car.SilverPrice));
  SetText(GoldPriceVal, std::to_string(car.GoldPrice));
  SetText(CarName, car.car_Name);
  SetText(carClassName, std::string(NameOf(car.carClass)) + " CLASS");
  SetFill(SpeedFiller, static_cast<float>(car.Speed), MaxSpeed);
  SetFill(AccelerationFiller, static_cast<float>(car.Acceleration), MaxAcceleration);
  SetFill(HandlingFiller, static_cast<float>(car.Handling), MaxHandling);
}

void Garage::NextCar() {
  // Steps are ignored while a car is loading, so the index does not move on in the middle of a
  // load. Browsing stops at the ends: with 3 cars, going from 1 to 2 hides NextBtn.
  if (IsCarLoading() || currentCarIndex >= CarCount() - 1) return;
  ++currentCarIndex;
  SetShown(PreviousBtn, true);
  if (currentCarIndex == CarCount() - 1) SetShown(NextBtn, false);
  InitializeCar(currentCarIndex);
}

void Garage::PreviousCar() {
  if (IsCarLoading() || currentCarIndex <= 0) return;
  --currentCarIndex;
  SetShown(NextBtn, true);
  if (currentCarIndex == 0) SetShown(PreviousBtn, false);
  InitializeCar(currentCarIndex);
}

void Garage::BuyCar() {
  Cars* car = DisplayedCar();
  if (!car || !GM || car->_cardata.isUnlocked) return;
  const PlayerData& p = GM->playerData;
  // Both prices must be covered, because gold and silver are deducted together below; falling
  // short in either one leaves everything unchanged.
  if (p.TotalSilver < car->SilverPrice || p.TotalGold < car->GoldPrice) return;
  ClaimedCarIndex = GM->playerData.SelectedCar = currentCarIndex;
  car->UnlockCar();
  GM->DeductBothCurrencies(car->GoldPrice, car->SilverPrice);
  if (Menus()) Menus()->UpdateCurrency();
  ShowOwnedButtons(true);
  PlayUnlockSound();
}

void Garage::WatchAdForUnlockCar() {
  AdsManager* ads = AdsManager::Instance;
  if (!ads || !ads->IsRewardedLoaded()) return;
  ads->RewardTypeIndex = 1;
  // Registered before the ad is shown, so the listener is in place whenever success is reported;
  // UnlockCarByVideo takes it off again when the reward arrives.
  ads->onAdSuccess.Add(this, &Garage::UnlockCarByVideo);
  ads->ShowRewardedAd(0);
}

void Garage::UnlockCarByVideo() {
  if (AdsManager::Instance) AdsManager::Instance->onAdSuccess.Remove(this, &Garage::UnlockCarByVideo);
  // The reward goes to the car on display at this moment, and neither silver nor gold is deducted.
  Cars* car = DisplayedCar();
  if (!car) return;
  ClaimedCarIndex = currentCarIndex;
  if (GM) {
    GM->playerData.SelectedCar = currentCarIndex;
    // Saved at once: a car won by watching a video must still be the player's after a restart.
    GM->SaveIntoJson();
  }
  car->UnlockCar();
  ShowOwnedButtons(true);
  PlayUnlockSound();
}

void Garage::PlayUnlockSound() {
  if (sounds) sounds->PlayCarunlockSound();
}

void Garage::OpenCustomize() {
  ExitTransition(&Garage::OpenCustomize, [this] {
    if (Menus()) Menus()->CurrentPanel = MenuPanels::Customization;
    // The screen takes its CarCustomizer from ActiveCar, so it is opened only when there is such a
    // car.
    if (Customization_obj && ActiveCar) Customization_obj->InitializeCustomization(ActiveCar);
  });
}

void Garage::OpenModeSelection() {
  ExitTransition(&Garage::OpenModeSelection, [] {
    if (Menus()) Menus()->OpenModeSelection();
  });
}

void Garage::BackToHome() {
  ExitTransition(&Garage::BackToHome, [this] {
    // Compared before currentCarIndex is overwritten, as the difference tells whether another car
    // is on display. With car 1 claimed and locked car 3 shown, car 1 is set up again; when they
    // match, nothing is reloaded.
    if (currentCarIndex != ClaimedCarIndex) InitializeCar(ClaimedCarIndex);
    currentCarIndex = ClaimedCarIndex;
    if (Menus()) Menus()->OpenHome();
  });
}

void Garage::OpenShopFromGarage() {
  // Without a shop there is nowhere to go: the garage stays as it is.
  if (!Menus() || !Menus()->Shop_obj) return;
  ExitTransition(&Garage::OpenShopFromGarage, [] {
    if (Menus()) Menus()->OpenShopAfterTransition();
  });
}

void Garage::CloseCustomize() {
  // Calls the base version, not Garage's own Initialize, so the profile's selection is not read
  // again and both car indices stay as they were.
  Menu::Initialize();
  if (Menus()) {
    if (Menus()->Cam) Menus()->Cam->ChangeCamera(MMCamAngles::Default);
    Menus()->CurrentPanel = MenuPanels::Garage;
  }
}

void Garage::OnDestroy() {
  // An ad may still be running when the garage goes; without this the ad manager would keep a
  // listener on a destroyed object.
  if (AdsManager::Instance) AdsManager::Instance->onAdSuccess.Remove(this, &Garage::UnlockCarByVideo);
}

}  // namespace hl
