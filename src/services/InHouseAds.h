#pragma once
// A button that promotes one of the makers' other games and opens its store page, tagged with a referrer.
// As a single button for all games it shows the next game's picture every 3 seconds of real time.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/InHouseAds_SO.h"

namespace hl {

class Image;

struct Info {
  GamesName Name = GamesName::SkyRampStunts;
  std::string Game_Link;
  std::string Game_sprite;
};

class InHouseAds : public Component {
 public:
  static constexpr float kRotateSeconds = 3.0f;

  int counter = 0;
  std::string utm;
  std::vector<Info> GamesData;
  Image* Btn_Img = nullptr;
  bool IsSIngleButtonForGames = true;
  float waitTime = kRotateSeconds;
  std::string storeDetailsUrl;  // the store's web page when its application cannot be opened

  void OpenLink();
  void OpenGame(int game);
  void OpenGame(const std::string& pkgName);

  void OnEnable() override;

 private:
  Routine Rotate();
  void ShowGame();
};

}  // namespace hl
