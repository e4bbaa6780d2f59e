#include "platform/sdk/AdsSettings.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"

namespace hl {
namespace {

// The message in Id spells this limit out as 200, so the two must change together.
constexpr std::size_t kMaxIdLength = 200;

// Reads the members of one section, reporting each bad one and leaving its default in place.
class SectionReader {
 public:
  // A null section reads the root itself. An absent section is not a problem: object stays null,
  // Find then finds nothing, and the defaults remain. The reader keeps references and pointers to
  // its arguments, so they must outlive it.
  SectionReader(const Json& root, const char* section, const std::string& file,
                std::vector<std::string>& problems)
      : file(file), section(section), problems(problems) {
    if (!section) {
      object = &root;
    } else if (auto it = root.find(section); it != root.end()) {
      if (it->is_object())
        object = &*it;
      else
        Problem(nullptr, "must be an object, found " + JsonTypeName(*it));
    }
  }

  void Bool(const char* key, bool& out) {
    if (const Json* v = Find(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Problem(key, "must be true or false, found " + JsonTypeName(*v));
    }
  }

  // Seconds (or a rate) that must lie in [low, high].
  void Number(const char* key, float& out, float low, float high) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number()) return Problem(key, "must be a number, found " + JsonTypeName(*v));
    const double d = v->get<double>();
    // Checked as a double before narrowing, so a number too large for a float is reported instead
    // of converted. A fill_rate of 1.5 is reported and the field stays at 1.0.
    if (!std::isfinite(d) || d < low || d > high)
      return Problem(key, "must lie between " + Text(low) + " and " + Text(high) + ", found " + v->dump());
    out = static_cast<float>(d);
  }

  // An id: printable, without spaces, of reasonable length; empty means "not set".
  void Id(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return Problem(key, "must be a string, found " + JsonTypeName(*v));
    const std::string s = v->get<std::string>();
    // An empty string passes and is stored, so an empty "video_placement" replaces the default
    // "video".
    if (!IsIdText(s)) return Problem(key, "is not an id (printable characters without spaces, at most 200)");
    out = s;
  }

  void Ids(const char* key, std::vector<std::string>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Problem(key, "must be an array of ids, found " + JsonTypeName(*v));
    // Collected aside, so one bad item leaves the caller's list as it was instead of half filled.
    std::vector<std::string> ids;
    for (const Json& item : *v) {
      if (!item.is_string() || !IsIdText(item.get<std::string>()))
        return Problem(key, "must be an array of ids, found " + item.dump());
      ids.push_back(item.get<std::string>());
    }
    out = std::move(ids);
  }

 private:
  static bool IsIdText(const std::string& s) {
    if (s.size() > kMaxIdLength) return false;
    // Unsigned, so the bytes of non-ASCII text compare as 0x80 and above and are refused, along
    // with spaces and control characters.
    for (unsigned char c : s)
      if (c <= 0x20 || c >= 0x7F) return false;
    return true;
  }
  static std::string Text(float v) {
    // to_string writes six decimals: 3600 becomes "3600.000000", is trimmed to "3600." and then
    // loses its point, while 0.1 ends as "0.1".
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  const Json* Find(const char* key) const {
    if (!object) return nullptr;
    auto it = object->find(key);
    return it == object->end() ? nullptr : &*it;
  }
  void Problem(const char* key, const std::string& what) {
    std::string field = section ? section : "";
    // Gives "display.app_id" for a field in a section, "test_mode" for one at the top level, and
    // "display" when the section itself is wrong.
    if (key) field += (field.empty() ? "" : ".") + std::string(key);
    std::string line = file + ": field \"" + field + "\" " + what + "; the default is used";
    Debug::LogError("ads settings: ", line);
    problems.push_back(std::move(line));
  }

  const std::string& file;
  const char* section;
  std::vector<std::string>& problems;
  // Stays null when the section is absent or is not an object.
  const Json* object = nullptr;
};

}  // namespace

AdsSettings AdsSettings::LoadFromData() { return Load(ContentPaths::PathFor(kFileName)); }

AdsSettings AdsSettings::Load(const std::string& path) {
  TextRead read = TextFile::Read(path, 64 * 1024);
  // A missing file is only a warning, since the defaults are a valid state; a file that exists but
  // cannot be read is an error.
  if (read.status == ReadStatus::Missing) {
    Debug::LogWarning("ads settings: ", path, " is missing; no ad units are configured");
    return AdsSettings{};
  }
  if (!read.ok()) {
    Debug::LogError("ads settings: cannot read ", path, ": ", read.error, "; no ad units are configured");
    return AdsSettings{};
  }
  // No problem list is passed on, so a caller of Load learns of bad fields from the log alone.
  return Parse(read.text, path);
}

AdsSettings AdsSettings::Parse(std::string_view text, const std::string& fileName,
                               std::vector<std::string>* problemsOut) {
  std::vector<std::string> problems;
  AdsSettings s;
  std::string error;
  std::optional<Json> json = ParseJsonText(text, &error);
  // Without a root object there are no fields to save, so the whole text is given up with a single
  // problem. As at the end of Parse, the caller's list is replaced, not added to.
  if (!json || !json->is_object()) {
    std::string line =
        fileName + ": " + (json ? "not a JSON object" : error) + "; no ad units are configured";
    Debug::LogError("ads settings: ", line);
    problems.push_back(line);
    if (problemsOut) *problemsOut = problems;
    return s;
  }
  SectionReader top(*json, nullptr, fileName, problems);
  top.Bool("test_mode", s.testMode);
  top.Bool("banners_only", s.bannersOnly);
  top.Bool("no_ads", s.noAds);

  SectionReader display(*json, "display", fileName, problems);
  display.Id("app_id", s.appId);
  display.Id("banner_small", s.smallBannerId);
  display.Id("banner_large", s.largeBannerId);
  display.Id("interstitial", s.interstitialId);
  display.Id("interstitial_static", s.staticInterstitialId);
  display.Id("rewarded", s.rewardedId);
  display.Id("app_open", s.appOpenId);

  SectionReader video(*json, "video", fileName, problems);
  video.Id("game_id", s.gameId);
  video.Id("video_placement", s.videoPlacementId);
  video.Id("rewarded_placement", s.rewardedPlacementId);

  SectionReader standIn(*json, "stand_in", fileName, problems);
  constexpr float kLong = 3600.0f;
  standIn.Number("init_seconds", s.display.initSeconds, 0.0f, kLong);
  standIn.Number("load_seconds", s.display.loadSeconds, 0.0f, kLong);
  standIn.Number("fill_rate", s.display.fillRate, 0.0f, 1.0f);
  standIn.Number("interstitial_close_delay_seconds", s.display.interstitialCloseDelaySeconds, 0.0f, kLong);
  standIn.Number("static_close_delay_seconds", s.display.staticCloseDelaySeconds, 0.0f, kLong);
  standIn.Number("app_open_close_delay_seconds", s.display.appOpenCloseDelaySeconds, 0.0f, kLong);
  // Unlike the delays, the video length may not be zero.
  standIn.Number("video_seconds", s.display.rewardedSeconds, 0.1f, kLong);
  standIn.Number("skip_delay_seconds", s.display.rewardedSkipDelaySeconds, 0.0f, kLong);
  // Reaches down to -1 because a negative value means that a shown ad never closes by itself.
  standIn.Number("auto_close_seconds", s.display.autoCloseSeconds, -1.0f, kLong);
  standIn.Ids("failing_units", s.failingUnits);

  s.video.initSeconds = s.display.initSeconds;
  s.video.loadSeconds = s.display.loadSeconds;
  s.video.fillRate = s.display.fillRate;
  s.video.videoSeconds = s.display.rewardedSeconds;
  s.video.skipDelaySeconds = s.display.rewardedSkipDelaySeconds;
  s.video.autoCloseSeconds = s.display.autoCloseSeconds;
  s.video.placements = {{s.videoPlacementId, false}, {s.rewardedPlacementId, true}};
  if (problemsOut) *problemsOut = std::move(problems);
  return s;
}

void AdsSettings::ApplyToNetworks() const {
  AdNetworkSdk::Configure(display);
  VideoAdsSdk::Configure(video);
  // The list mixes ad units and placements, so each name goes to both networks. Names are only
  // added: a unit that AdNetworkSdk was told to fail earlier keeps failing until it is lifted or
  // Reset is called.
  for (const std::string& unit : failingUnits) {
    AdNetworkSdk::SetLoadFailure(unit, true);
    VideoAdsSdk::SetLoadFailure(unit, true);
  }
}

}  // namespace hl
