/*
 * Maps the player profile to and from JSON, member by member. The key strings in ToJson and
 * FromJson must stay identical, or a saved value is not found again when the profile is loaded.
 */
#include "progress/PlayerData.h"

#include "platform/storage/JsonRecord.h"

namespace hl {

Json ToJson(const PlayerData& d) {
  Json j = Json::object();
  j["TotalGold"] = d.TotalGold;
  j["TotalSilver"] = d.TotalSilver;
  j["TotalFuels"] = d.TotalFuels;
  j["SelectedCar"] = d.SelectedCar;
  j["isSoundOn"] = d.isSoundOn;
  j["isMusicOn"] = d.isMusicOn;
  // Saved as a plain integer, so renumbering the enumeration would change the meaning of existing
  // profiles.
  j["quality"] = static_cast<int>(d.quality);
  j["controlType"] = static_cast<int>(d.controlType);
  j["isTutorialCompleted"] = d.isTutorialCompleted;
  j["isArcadeUITutorialCompleted"] = d.isArcadeUITutorialCompleted;
  j["isStuntUITutorialCompleted"] = d.isStuntUITutorialCompleted;
  return j;
}

void FromJson(JsonFields& f, PlayerData& d) {
  f.Read("TotalGold", d.TotalGold);
  f.Read("TotalSilver", d.TotalSilver);
  f.Read("TotalFuels", d.TotalFuels);
  f.Read("SelectedCar", d.SelectedCar);
  f.Read("isSoundOn", d.isSoundOn);
  f.Read("isMusicOn", d.isMusicOn);
  // The two bounds are the first and last enumerators; a new one added at the end needs the upper
  // bound moved as well.
  f.ReadEnum("quality", d.quality, QualitySetting::Low, QualitySetting::High);
  f.ReadEnum("controlType", d.controlType, ControlType::Tilt, ControlType::Arrows);
  f.Read("isTutorialCompleted", d.isTutorialCompleted);
  f.Read("isArcadeUITutorialCompleted", d.isArcadeUITutorialCompleted);
  f.Read("isStuntUITutorialCompleted", d.isStuntUITutorialCompleted);
}

bool ParsePlayerData(std::string_view text, PlayerData& out, std::string& problem) {
  return JsonRecord::ParseText(text, out, problem);
}

}  // namespace hl
