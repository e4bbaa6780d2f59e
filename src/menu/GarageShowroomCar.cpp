// The garage's showroom car: loading a car with its saved customization, the recovery when a part of it
// fails to arrive, releasing it, and the single-item previews of the customization screen.
#include <algorithm>

#include "menu/Garage.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/CarCustomization.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/GlobalManager.h"
#include "progress/Wheels_manager.h"
#include "services/AdsManager.h"
#include "services/Loading.h"

namespace hl {

namespace {

// Panel parts may be null, so both helpers skip a missing object.
void SetInteractable(Button* button, bool on) {
  if (button) button->SetInteractable(on);
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// activeCar is asked first because it notices when the scene has taken the car; carCustomizer is a
// plain pointer and does not.
Cars* Garage::DisplayedCar() const {
  if (!activeCar.Get() || !carCustomizer) return nullptr;
  return carCustomizer->car_SO;
}

// Starts a load and returns; the old car stays until the new model arrives in OnCarLoaded. Raising
// loadGeneration makes completions of earlier loads stale. An index outside the catalogue takes
// the same recovery as a failed model.
void Garage::InitializeCar(int index) {
  if (index < 0 || index >= CarCount()) {
    Debug::LogError("garage: there is no car ", index, " among the ", CarCount(), " cars");
    LoadFailed(index, FailedPart::Model);
    return;
  }
  carLoadingOperationCount = 0;
  SetShown(SelectorBtns, false);
  const std::uint64_t generation = ++loadGeneration;
  loadingIndex = index;
  // The completion may run after the garage is gone, so it holds a Ref and not `this`.
  Ref<Garage> self(this);
  Assets::InstantiateAsync(carReferences[static_cast<std::size_t>(index)], CarParent,
                           [self, index, generation](const InstantiateHandle& done) {
                             if (Garage* garage = self.Get()) garage->OnCarLoaded(index, generation, done);
                           });
}

void Garage::OnCarLoaded(int index, std::uint64_t generation, const InstantiateHandle& done) {
  GameObject* car = done.Result();
  if (generation != loadGeneration) {
    // A newer load was asked for meanwhile (the player went back home): this car is not wanted.
    if (car) Assets::ReleaseInstance(car);
    return;
  }
  if (done.Status() != AsyncOperationStatus::Succeeded || !car) {
    Debug::LogError("garage: car ", index, " failed to load");
    LoadFailed(index, FailedPart::Model);
    return;
  }
  // The model is step one. UnloadPreviousCar works on the fields overwritten below, so it must run
  // first; it also locks the arrow buttons, which are unlocked again once the new car has its
  // asset.
  ++carLoadingOperationCount;
  UnloadPreviousCar();
  ActiveCar = car;
  activeCar = car;
  if (CarParent) CarParent->gameObject()->SetActive(false);  // until the wheels are on
  carCustomizer = car->GetComponent<CarCustomizer>();
  // The old car is gone by now. Without a customizer or asset DisplayedCar() gives null, so
  // LoadFailed loads a fallback instead of counting on a car still standing.
  if (!carCustomizer || !carCustomizer->car_SO || !inventory) {
    Debug::LogError("garage: car ", index, " has no car asset to dress it from");
    LoadFailed(index, FailedPart::Model);
    return;
  }
  carCustomizer->car_SO->Initialize();
  SetInteractable(NextBtn, true);
  SetInteractable(PreviousBtn, true);
  ApplySavedLook(index, generation);
  CheckifCarFullyLoaded();
}

// Copies the saved choices into appliedCust, then dresses the car. Apply gets one callback for
// finished steps and one for the wheel set; a wheel failure comes through the returned handle. The
// generation check drops reports of an abandoned load, and the customizer comparison keeps a late
// set from being taken for the car that replaced its own.
void Garage::ApplySavedLook(int index, std::uint64_t generation) {
  for (int k = 0; k < kItemTypeCount; ++k) {
    const auto type = static_cast<ItemType>(k);
    appliedCust[type] = {type, carCustomizer->GetSelectedItemIndex(type)};
  }
  appliedCust.IsWrapApplied = carCustomizer->IsWrapApplied();
  Ref<Garage> self(this);
  Ref<CarCustomizer> dressed(carCustomizer);
  InstantiateHandle wheels = CarCustomization::Apply(
      *carCustomizer, *inventory,
      [self, generation] {
        if (Garage* garage = self.Get()) garage->CountStep(generation);
      },
      [self, dressed](GameObject* set) {
        Garage* garage = self.Get();
        if (garage && dressed.Get() == garage->carCustomizer) garage->KeepWheels(set);
      });
  wheels.Completed().Add(nullptr, [self, index, generation](const InstantiateHandle& done) {
    Garage* garage = self.Get();
    if (!garage || done.Status() == AsyncOperationStatus::Succeeded || generation != garage->loadGeneration)
      return;
    Debug::LogError("garage: the wheel set of car ", index, " failed to load");
    garage->LoadFailed(index, FailedPart::Wheels);
  });
}

// Wheel and wheelSet must change together. Showing CarParent ends the hiding begun in OnCarLoaded.
void Garage::KeepWheels(GameObject* wheels) {
  Wheel = wheels;
  wheelSet = wheels;
  if (CarParent) CarParent->gameObject()->SetActive(true);
}

void Garage::CountStep(std::uint64_t generation) {
  if (generation != loadGeneration) return;
  ++carLoadingOperationCount;
  CheckifCarFullyLoaded();
}

void Garage::CheckifCarFullyLoaded() {
  if (carLoadingOperationCount < kStepsPerCar) return;
  // When LoadFailed comes here for a car still standing, loadingIndex is -1 and displayedIndex
  // keeps its value.
  displayedIndex = loadingIndex >= 0 ? loadingIndex : displayedIndex;
  loadingIndex = -1;
  failedIndices.clear();
  SetShown(SelectorBtns, true);
  if (Cars* car = DisplayedCar()) InitializeCarUI(*car);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::SmallBannerType);
  CloseLoadingScreen();
  DecideStartUpAd();
}

void Garage::DecideStartUpAd() {
  if (!GM) return;
  if (GM->userFlow == UserFlow::startUp) {
    if (AdsManager* ads = AdsManager::Instance) {
      if (GM->IsFirstSession) {
        if (ads->IsAppOpenAdLoaded()) ads->ShowAppOpenAd();
      } else if (ads->IsInterstitialStaticReady()) {
        Debug::Log("IsInterstitialReady");
        ads->Show_InterstitialStatic();
      }
    }
  }
  // Set even when no ad was ready, so later cars bring no start-up ad.
  GM->userFlow = UserFlow::home;
}

void Garage::CloseLoadingScreen() {
  MainMenuManager* menus = MainMenuManager::Instance;
  if (menus && menus->Loading_obj) menus->Loading_obj->CloseLoading();
}

bool Garage::HasFailed(int index) const {
  return std::find(failedIndices.begin(), failedIndices.end(), index) != failedIndices.end();
}

// Example: car 2 is on display and car 5 is chosen. If the model of 5 fails, car 2 still stands
// and is shown again without loading. If the wheels of 5 fail, car 2 has been released already and
// is loaded anew. Should it fail too, failedIndices holds 5 and 2, and the first owned car is
// tried unless it is one of these; after that GiveUpLoading ends the chain.
void Garage::LoadFailed(int index, FailedPart part) {
  failedIndices.push_back(index);
  loadingIndex = -1;
  ++loadGeneration;  // whatever is still on its way for the failed car is no longer wanted
  // The model did not come: the previous car is still on display, complete, and is shown again as it was.
  if (part == FailedPart::Model && displayedIndex >= 0 && DisplayedCar() && !HasFailed(displayedIndex)) {
    currentCarIndex = displayedIndex;
    ShowBrowseButtons();
    // The standing car is complete, so the full count lets it pass the check.
    carLoadingOperationCount = kStepsPerCar;
    CheckifCarFullyLoaded();
    return;
  }
  int fallback = -1;
  if (displayedIndex >= 0 && displayedIndex < CarCount() && !HasFailed(displayedIndex))
    fallback = displayedIndex;
  else if (!HasFailed(FirstOwnedCar()))
    fallback = FirstOwnedCar();
  if (fallback >= 0) {
    Debug::LogWarning("garage: showing car ", fallback, " instead");
    currentCarIndex = fallback;
    ShowBrowseButtons();
    InitializeCar(fallback);
    return;
  }
  GiveUpLoading();
}

// Undoes what a load has hidden or locked. Emptying failedIndices lets the player's next choice
// try any car again.
void Garage::GiveUpLoading() {
  Debug::LogError("garage: no car could be shown; the garage stays usable without one");
  loadingIndex = -1;
  failedIndices.clear();
  SetShown(SelectorBtns, true);
  if (CarParent) CarParent->gameObject()->SetActive(true);
  ShowBrowseButtons();
  SetInteractable(NextBtn, true);
  SetInteractable(PreviousBtn, true);
  if (Cars* car = DisplayedCar()) {
    InitializeCarUI(*car);
  } else {
    // Nothing to buy, dress or race until a car is on display.
    SetShown(CutomizeBtn, false);
    SetShown(PlayBtn, false);
    SetShown(BuyPortion, false);
  }
  CloseLoadingScreen();
  DecideStartUpAd();
}

// Also called when a race starts. displayedIndex is left alone, so a later failure can still fall
// back on that car by loading it again.
void Garage::UnloadPreviousCar() {
  if (!activeCar.Get()) {
    ActiveCar = nullptr;
    return;
  }
  SetInteractable(NextBtn, false);
  SetInteractable(PreviousBtn, false);
  // The wheel set is an instance of its own and needs its own release.
  UnloadPreviousWheel();
  Assets::ReleaseInstance(ActiveCar);
  ActiveCar = nullptr;
  activeCar = nullptr;
  carCustomizer = nullptr;
}

void Garage::UnloadPreviousWheel() {
  if (GameObject* set = wheelSet.Get()) {
    // GetWheelsBack must run before the release, while the component still exists.
    if (auto* wheels = set->GetComponent<Wheels_manager>()) wheels->GetWheelsBack();
    Assets::ReleaseInstance(set);
  }
  Wheel = nullptr;
  wheelSet = nullptr;
}

void Garage::ApplyfromCustomization_Wheel(int i) {
  if (!DisplayedCar() || !inventory) return;
  Ref<Garage> self(this);
  Ref<CarCustomizer> dressed(carCustomizer);
  CarCustomization::LoadWheels(*carCustomizer, *inventory, i, [self, dressed](GameObject* set) {
    Garage* garage = self.Get();
    if (!garage || dressed.Get() != garage->carCustomizer) return;
    // The new set is on its anchors already; the old one goes only now that the new one is here.
    if (GameObject* old = garage->wheelSet.Get(); old && old != set) {
      if (auto* wheels = old->GetComponent<Wheels_manager>()) wheels->GetWheelsBack();
      Assets::ReleaseInstance(old);
    }
    garage->KeepWheels(set);
  });
}

void Garage::ApplyfromCustomization_Decal(int i) {
  if (DisplayedCar() && inventory) CarCustomization::ShowDecal(*carCustomizer, *inventory, i);
}

void Garage::ApplyfromCustomization_Suspension(int i) {
  if (DisplayedCar() && inventory) CarCustomization::ShowSuspension(*carCustomizer, *inventory, i);
}

void Garage::ApplyfromCustomization_Paint(int i) {
  if (DisplayedCar() && inventory) CarCustomization::ShowPaint(*carCustomizer, *inventory, i);
}

void Garage::ApplyfromCustomization_Wrap(int i) {
  if (DisplayedCar() && inventory) CarCustomization::ShowWrap(*carCustomizer, *inventory, i);
}

}  // namespace hl
