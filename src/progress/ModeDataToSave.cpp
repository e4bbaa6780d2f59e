/*
 * Turns a mode's progress into a JSON object and back; ToJson() and FromJson() must keep the same
 * four key names, or a value saved under one would be looked for under another.
 */
#include "progress/ModeDataToSave.h"

#include "platform/storage/JsonRecord.h"

namespace hl {

Json ToJson(const ModeDataToSave& d) {
  Json j = Json::object();
  j["isModeUnlocked"] = d.isModeUnlocked;
  j["VideosWatched"] = d.VideosWatched;
  j["LevelsUnlocked"] = d.LevelsUnlocked;
  j["LevelsCompleted"] = d.LevelsCompleted;
  return j;
}

void FromJson(JsonFields& f, ModeDataToSave& d) {
  f.Read("isModeUnlocked", d.isModeUnlocked);
  f.Read("VideosWatched", d.VideosWatched);
  f.Read("LevelsUnlocked", d.LevelsUnlocked);
  f.Read("LevelsCompleted", d.LevelsCompleted);
}

bool ParseModeData(std::string_view text, ModeDataToSave& out, std::string& problem) {
  return JsonRecord::ParseText(text, out, problem);
}

}  // namespace hl
