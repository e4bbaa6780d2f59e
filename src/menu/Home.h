#pragma once
// The first panel of the menu: the way into the garage, the store's pages (rate the game, the publisher's
// other games) and the quit confirmation. While the first-run tutorial is not over it shows its hint and
// reports "T_Game_Start" each time it opens.
//
// The settings and shop actions do nothing while the menu has no settings or shop panel: the panel stays
// where it is instead of leaving to nothing.
//
// `Companion` (the rewards column) is shown with the panel once the first-run tutorial is over and hidden
// as soon as the panel starts to leave, so that it never stands over another panel.
#include "menu/Menu.h"

namespace hl {

class GameObject;
class StoreLinks;

class Home : public Menu {
 public:
  static constexpr const char* kInClip = "HomeIn";
  static constexpr const char* kOutClip = "HomeOut";
  static const int InAnim;
  static const int OutAnim;

  Home();

  GameObject* TutorialImage = nullptr;
  const StoreLinks* Links = nullptr;  // the store's address and the publisher's id; none: no store pages
  GameObject* Companion = nullptr;

  void Initialize() override;
  void GoToGarage();
  void Garage();
  void Settings();
  void OpenShopFromHome();
  void Quit();
  void RateUs();
  void MoreGames();

 private:
  void StartLeaving();
};

}  // namespace hl
