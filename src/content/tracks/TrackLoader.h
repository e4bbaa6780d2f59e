#pragma once
// Reads the track and race-layout files of data/tracks/. Every value is checked; a broken file is refused
// whole with one diagnostic that names the file and the field ("data/tracks/classic_2.json: points[4].width:
// must be a number between 2 and 60").
//
// A track file holds either "points" (control points written out) or "pieces" (a compact list of straights,
// turns, climbs, gaps, loops and rolls that the loader lays out into control points), plus "objects".
// A layout file holds "key", "mode", "race" (the rules) and either "environment" (Arcade: the objects are
// placed on that environment's centre line) or "track" (its own track, inline).
#include <string>
#include <string_view>

#include "content/tracks/TrackDesc.h"
#include "platform/storage/Json.h"

namespace hl {

class TrackLoader {
 public:
  // Metres of road past which a track is refused: hours of driving, and a build of minutes and gigabytes.
  static constexpr double kMaxRoadLength = 1000.0 * 1000.0;

  static bool LoadTrackFile(const std::string& path, TrackDesc& out, std::string& error);
  static bool ParseTrackText(std::string_view text, const std::string& source, TrackDesc& out,
                             std::string& error);
  static bool LoadLayoutFile(const std::string& path, LayoutDesc& out, std::string& error);
  static bool ParseLayoutText(std::string_view text, const std::string& source, LayoutDesc& out,
                              std::string& error);

  // `prefix` is the field path of `json` inside the file ("" at the top, "track." for an inline track).
  static bool ParseTrack(const Json& json, const std::string& source, const std::string& prefix,
                         TrackDesc& out, std::string& error);
};

}  // namespace hl
