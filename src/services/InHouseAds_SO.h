#pragma once
// The makers' other games that the menu promotes: which game, its store package id and its pictures.
#include <string>
#include <vector>

namespace hl {

enum class GamesName { SkyRampStunts = 0, DriftKings = 1, OffroadLegends = 2, CityTaxiRush = 3 };

struct InHouseGame {
  GamesName Name = GamesName::SkyRampStunts;
  std::string Game_Link;     // package id
  std::string Small_Banner;  // sprites
  std::string Large_Banner;
};

struct InHouseAds_SO {
  std::vector<InHouseGame> inHouseGames;
};

}  // namespace hl
