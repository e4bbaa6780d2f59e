#pragma once
// Registers the track prefabs with the asset system: "environment/Arcade" from data/tracks/arcade.json and
// every race layout of data/tracks/layouts/ under the key it names ("race/Classic/3" lives in
// Classic_3.json). Files are read and checked at registration, so a broken one is reported at start-up; its
// key is still registered, with a builder that makes nothing and fails the load with the problem, so a race
// that asks for it fails with the reason rather than with an unknown key.
#include <cstdint>
#include <string>
#include <vector>

#include "race/Sky.h"

namespace hl {

class TrackPrefabs {
 public:
  static constexpr const char* kEnvironmentKey = "environment/Arcade";

  // `tracksDir` holds arcade.json and layouts/. Returns how many prefabs were registered in working order.
  static int RegisterAll(const std::string& tracksDir);
  // The authored data folder's tracks.
  static int RegisterAll();

  // Everything that was refused by the last RegisterAll, one diagnostic each.
  static const std::vector<std::string>& Problems();
  // Every key the last RegisterAll registered (working or not), environment first.
  static const std::vector<std::string>& Keys();
  // Why the last RegisterAll refused the prefab of `key`; null when it was not refused.
  static const std::string* Refusal(const std::string& key);
  // The sky of a registered race layout (its environment's for Arcade layouts); "Day" when unknown.
  static Sky SkyFor(const std::string& raceKey);
  // The fingerprint a registered race layout carries (RaceManager_QV::layoutHash); 0 when unknown.
  static std::uint64_t LayoutHash(const std::string& raceKey);
};

}  // namespace hl
