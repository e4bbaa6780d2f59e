#pragma once
// The garage and customization panels of the main menu, laid out on the 1280x720 reference canvas, with
// their in- and out-clips ending in DeInitialize, wired to the catalogue of the run and to the showroom.
namespace hl {

class Button;
class Customization;
class GP_AudioManager;
class Garage;
class GameData;
struct Showroom;

struct GarageScreens {
  Garage* garage = nullptr;
  Customization* customization = nullptr;
  GP_AudioManager* sounds = nullptr;    // the unlock and air-wrench sounds both panels play
  Button* customizationShop = nullptr;  // under the customization's BACK; null without a shop
};

// Also registers the showroom car models ("showroom/<i>") for the run's car catalogue, once per engine.
GarageScreens BuildGarageScreens(GameData& data, const Showroom& showroom, bool withShop = false);

}  // namespace hl
