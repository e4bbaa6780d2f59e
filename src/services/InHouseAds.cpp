/*
 * Enabling the component in single-button mode shows one game's picture and starts an endless loop
 * that advances the shared counter. A press opens the game at that counter, so the picture and the
 * link stay in step.
 */
#include "services/InHouseAds.h"

#include "platform/core/Debug.h"
#include "platform/ui/Image.h"
#include "services/StorePage.h"

namespace hl {

void InHouseAds::OnEnable() {
  if (!IsSIngleButtonForGames) return;
  if (GamesData.empty()) {
    Debug::LogWarning("InHouseAds on '", gameObject()->name, "': no games to promote");
    return;
  }
  // An out-of-range start falls back to the last game: with 3 games, both -1 and 7 become 2.
  if (counter < 0 || counter >= static_cast<int>(GamesData.size()))
    counter = static_cast<int>(GamesData.size()) - 1;
  ShowGame();
  StartCoroutine(Rotate());
}

void InHouseAds::ShowGame() {
  if (Btn_Img) Btn_Img->sprite = GamesData[static_cast<std::size_t>(counter)].Game_sprite;
}

Routine InHouseAds::Rotate() {
  for (;;) {
    co_await WaitReal(waitTime);
    // The remainder wraps the index, so with 3 games 2 is followed by 0; the list must not become
    // empty while this runs.
    counter = (counter + 1) % static_cast<int>(GamesData.size());
    ShowGame();
  }
}

void InHouseAds::OpenLink() { OpenGame(counter); }

void InHouseAds::OpenGame(int game) {
  if (game < 0 || game >= static_cast<int>(GamesData.size())) {
    Debug::LogWarning("InHouseAds: game ", game, " is not one of the ", GamesData.size(), " promoted games");
    return;
  }
  OpenGame(GamesData[static_cast<std::size_t>(game)].Game_Link);
}

void InHouseAds::OpenGame(const std::string& pkgName) {
  OpenStorePage(storeDetailsUrl, pkgName, ReferrerSuffix(utm));
}

}  // namespace hl
