/*
 * Turns the JSON text of a track or a race layout into a TrackDesc or LayoutDesc, or into one
 * diagnostic. The text is parsed to Json, then the helpers walk its members with a shared
 * TrackFieldReader, so a problem noted by one of them stops the later steps that test r.Ok().
 * Single values are range-checked first; rules that tie members together follow once the values
 * can be relied on. A layout outside Arcade hands its inline track to ParseTrack, while an Arcade
 * layout reads only objects. Results are built in a local and moved out at the end, so a refused
 * file leaves the caller's object unchanged.
 */
#include "content/tracks/TrackLoader.h"

#include <algorithm>
#include <utility>

#include "content/tracks/TrackFieldReader.h"
#include "content/tracks/TrackLook.h"
#include "content/tracks/TrackPieces.h"
#include "platform/storage/TextFile.h"

namespace hl {

namespace {

// One row ties the "type" text of a file to its enum value and to the way the object is placed.
struct KindName {
  const char* name;
  TrackObjectKind kind;
  bool ranged;  // placed over from..to rather than at one spot
};

// A new kind of object needs a row here, or ReadObject refuses its "type" as unknown.
constexpr KindName kKinds[] = {
    {"nodes", TrackObjectKind::Nodes, true},         {"node", TrackObjectKind::Node, false},
    {"spawn", TrackObjectKind::Spawn, false},        {"checkpoint", TrackObjectKind::CheckPoint, false},
    {"finish", TrackObjectKind::Finish, false},      {"endwall", TrackObjectKind::EndWall, false},
    {"drift", TrackObjectKind::Drift, true},         {"rain", TrackObjectKind::Rain, true},
    {"revive", TrackObjectKind::Revive, true},       {"ramp", TrackObjectKind::Ramp, false},
    {"coins", TrackObjectKind::Coins, true},         {"nitro", TrackObjectKind::Nitro, false},
    {"board", TrackObjectKind::Board, false},        {"props", TrackObjectKind::Props, false},
    {"obstacle", TrackObjectKind::Obstacle, false},  {"boost", TrackObjectKind::Boost, false},
    {"buildings", TrackObjectKind::Buildings, true},
};

// Matches the exact spelling, case included. The result points into the constant table, so it
// stays valid and nobody frees it; null means the name is unknown.
const KindName* FindKind(const std::string& name) {
  for (const KindName& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// Fills the optional stunt block. Without a "stunt" member `s` is left alone, which is how
// ReadObject later tells that a mega ramp lacks its settings.
void ReadStunt(const Json& o, const std::string& at, TrackFieldReader& r, StuntSettings& s) {
  if (!TrackFieldReader::Has(o, "stunt")) return;
  const Json& j = o.at("stunt");
  if (!r.RequireObject(j, at + "stunt")) return;
  std::string p = at + "stunt.";
  r.OnlyKeys(j, p, {"SpeedThreshold", "Min_StuntTime", "Max_StuntTime", "StuntSpeed"});
  // Set as soon as the block is known to be an object. A bad value below still refuses the whole
  // file, so a half-read block does not get out.
  s.present = true;
  r.Integer(j, p, "SpeedThreshold", s.SpeedThreshold, 0, 400);
  r.Number(j, p, "Min_StuntTime", s.Min_StuntTime, 0.05f, 10.0f);
  r.Number(j, p, "Max_StuntTime", s.Max_StuntTime, 0.05f, 10.0f);
  r.Integer(j, p, "StuntSpeed", s.StuntSpeed, 1, 10);
  // A member that is missing keeps its default, so a lone Max_StuntTime is compared with the
  // default minimum. Equal times pass.
  if (r.Ok() && s.Max_StuntTime < s.Min_StuntTime)
    r.Fail(p + "Max_StuntTime", "must not be below Min_StuntTime");
}

// Reads one entry of an "objects" list in three steps: the type, then the members with their
// ranges, then the rules that depend on the kind. `field` is the entry's path, such as
// "track.objects[3]", and is stored in the object as well.
void ReadObject(const Json& o, const std::string& field, TrackFieldReader& r, TrackObject& out) {
  if (!r.RequireObject(o, field)) return;
  std::string at = field + ".";
  r.OnlyKeys(o, at,
             {"type", "at", "point", "gap", "from", "to", "every", "offset", "length", "height", "width",
              "weave", "travel", "speed", "count", "notForRespawn", "mega", "stunt"});
  std::string type;
  r.RequiredString(o, at, "type", type);
  // Without this stop a missing type would go on to the table lookup as an empty name.
  if (!r.Ok()) return;
  const KindName* kind = FindKind(type);
  if (!kind) return r.Fail(at + "type", "'" + type + "' is not a kind of track object");
  out.kind = kind->kind;
  out.field = field;
  const float kFar = 100000.0f;
  // The reads are the same for every kind; only the checks after them look at which members suit
  // the kind.
  r.Number(o, at, "at", out.at, 0.0f, kFar);
  r.Integer(o, at, "point", out.point, 0, 100000);
  r.Integer(o, at, "gap", out.gap, 0, 1000);
  r.Number(o, at, "from", out.from, 0.0f, kFar);
  r.Number(o, at, "to", out.to, 0.0f, kFar);
  r.Number(o, at, "every", out.every, 2.0f, 1000.0f);
  r.Number(o, at, "offset", out.offset, -60.0f, 60.0f);
  r.Number(o, at, "length", out.length, 1.0f, 200.0f);
  r.Number(o, at, "height", out.height, 0.2f, 60.0f);
  r.Number(o, at, "width", out.width, 0.0f, 60.0f);
  r.Number(o, at, "weave", out.weave, 0.0f, 30.0f);
  r.Number(o, at, "travel", out.travel, 0.0f, 60.0f);
  r.Number(o, at, "speed", out.speed, 0.2f, 60.0f);
  r.Integer(o, at, "count", out.count, 1, 64);
  r.Bool(o, at, "notForRespawn", out.notForRespawn);
  r.Bool(o, at, "mega", out.mega);
  ReadStunt(o, at, r, out.stunt);
  // The rules below compare members with each other, so they run only when every read succeeded;
  // otherwise they would judge values that were left at their defaults.
  if (!r.Ok()) return;
  if (kind->ranged) {
    // Presence is tested on the JSON and not on out.from and out.to, because a missing member
    // keeps its default and cannot be told from a written one by its value.
    if (!TrackFieldReader::Has(o, "from") || !TrackFieldReader::Has(o, "to"))
      return r.Fail(field, "a '" + type + "' needs both 'from' and 'to'");
    // An empty range is refused too: from 100 to 100 fails, from 100 to 100.5 passes.
    if (out.to <= out.from) return r.Fail(at + "to", "must be past 'from'");
  } else if (TrackFieldReader::Has(o, "at") + TrackFieldReader::Has(o, "point") +
                 TrackFieldReader::Has(o, "gap") !=
             1) {
    // The three presence flags are added as 0 or 1. An object with both "at" and "gap" sums to 2
    // and one with no place at all sums to 0, and both end here.
    return r.Fail(field,
                  "a '" + type + "' needs exactly one of 'at' (metres), 'point' (control point) or 'gap'");
  }
  // A gap read from the file lies in 0..1000, so a value of 0 or more is taken as one that was
  // given.
  if (out.gap >= 0 && out.kind != TrackObjectKind::Ramp)
    return r.Fail(at + "gap", "only a ramp is placed by a gap");
  if (out.mega && out.kind != TrackObjectKind::Ramp)
    return r.Fail(at + "mega", "only a ramp can be a mega ramp");
  if (out.mega && !out.stunt.present) return r.Fail(at + "mega", "a mega ramp needs its 'stunt' settings");
}

// Appends the entries in file order. A missing list is accepted and leaves out.objects as it was;
// whether the needed objects are there is checked for layouts by CheckLayoutRules.
void ReadObjects(const Json& json, const std::string& prefix, TrackFieldReader& r, TrackDesc& out) {
  if (!TrackFieldReader::Has(json, "objects")) return;
  const Json& list = json.at("objects");
  if (!list.is_array()) return r.Fail(prefix + "objects", "must be a list");
  // The r.Ok() test ends the loop at the first bad entry, so the diagnostic names the lowest index
  // that has a problem.
  for (std::size_t i = 0; i < list.size() && r.Ok(); ++i) {
    TrackObject o;
    ReadObject(list[i], prefix + "objects[" + std::to_string(i) + "]", r, o);
    if (r.Ok()) out.objects.push_back(std::move(o));
  }
}

// Each control point starts as a copy of `style` and overrides only what it spells out. Values are
// not carried from one point to the next: a width given on point 3 does not reach point 4.
void ReadPoints(const Json& list, const std::string& path, const ControlPoint& style, TrackFieldReader& r,
                std::vector<ControlPoint>& out) {
  // Two points are the least that make a stretch of road.
  if (!list.is_array() || list.size() < 2)
    return r.Fail(path, "must be a list of at least two control points");
  for (std::size_t i = 0; i < list.size() && r.Ok(); ++i) {
    std::string f = path + "[" + std::to_string(i) + "]";
    if (!r.RequireObject(list[i], f)) return;
    std::string at = f + ".";
    r.OnlyKeys(list[i], at, {"pos", "width", "bank", "wallLeft", "wallRight", "surface", "gap"});
    // The position is the one member that cannot come from the style. Checking it here gives "is
    // missing" instead of silently using the style's position.
    if (!TrackFieldReader::Has(list[i], "pos")) return r.Fail(at + "pos", "is missing");
    ControlPoint cp = style;
    r.Vec3(list[i], at, "pos", cp.pos, 20000.0f);
    r.Number(list[i], at, "width", cp.width, 4.0f, 60.0f);
    r.Number(list[i], at, "bank", cp.bank, -60.0f, 60.0f);
    r.Number(list[i], at, "wallLeft", cp.wallLeft, 0.0f, 10.0f);
    r.Number(list[i], at, "wallRight", cp.wallRight, 0.0f, 10.0f);
    r.Bool(list[i], at, "gap", cp.gap);
    std::string surface;
    r.String(list[i], at, "surface", surface);
    // An empty name means that no surface was written, and the one copied from the style stays.
    if (r.Ok() && !surface.empty() && !SurfaceFromName(surface, cp.surface))
      r.Fail(at + "surface", "must be one of asphalt, neon, drift, boost");
    // Points closer than half a metre are refused, since a stretch of almost no length gives no
    // usable direction. With points at (0, 0, 0) and (0.3, 0, 0.3) the distance is about 0.42, so
    // the second one fails.
    if (r.Ok() && !out.empty() && glm::length(cp.pos - out.back().pos) < 0.5f)
      r.Fail(at + "pos", "lies on the previous control point");
    out.push_back(cp);
  }
}

// Any road the loader accepts is built, however long (the physics takes a long road's mesh in parts); only
// a road no race could use is refused, before it is built: it would take minutes and gigabytes.
void RefuseAbsurdLength(const std::vector<ControlPoint>& points, const std::string& path,
                        TrackFieldReader& r) {
  // Adds the straight distances between neighbouring points, so a curve counts as its chords. The
  // sum is a double because a long road adds up many small float lengths.
  double length = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(points[i].pos - points[i - 1].pos);
  // The message cuts the length to whole kilometres: 1234567 m is reported as 1234 km.
  if (length > TrackLoader::kMaxRoadLength)
    r.Fail(path, "the road is " + std::to_string(static_cast<long long>(length / 1000.0)) +
                     " km long; a track may be at most " +
                     std::to_string(static_cast<long long>(TrackLoader::kMaxRoadLength / 1000.0)) + " km");
}

// Fills out.points from whichever of the two forms the file uses. It reads out.style and
// out.closed, so both have to be set before the call.
void ReadCentreLine(const Json& json, const std::string& prefix, TrackFieldReader& r, TrackDesc& out) {
  ControlPoint style;
  // The surface follows the track style unless "defaults" or a single point names another one.
  style.surface = out.style == TrackStyle::Ground ? SurfaceKind::Asphalt : SurfaceKind::Neon;
  if (TrackFieldReader::Has(json, "defaults")) {
    const Json& d = json.at("defaults");
    std::string p = prefix + "defaults";
    if (!r.RequireObject(d, p)) return;
    r.OnlyKeys(d, p + ".", {"width", "wallLeft", "wallRight", "surface"});
    r.Number(d, p + ".", "width", style.width, 4.0f, 60.0f);
    r.Number(d, p + ".", "wallLeft", style.wallLeft, 0.0f, 10.0f);
    r.Number(d, p + ".", "wallRight", style.wallRight, 0.0f, 10.0f);
    std::string surface;
    r.String(d, p + ".", "surface", surface);
    if (r.Ok() && !surface.empty() && !SurfaceFromName(surface, style.surface))
      r.Fail(p + ".surface", "must be one of asphalt, neon, drift, boost");
  }
  bool hasPoints = TrackFieldReader::Has(json, "points"), hasPieces = TrackFieldReader::Has(json, "pieces");
  // Equal flags mean both or neither. With both present the diagnostic names "pieces" as the extra
  // member; with neither it names "points" as the missing one.
  if (hasPoints == hasPieces)
    return r.Fail(prefix + (hasPoints ? "pieces" : "points"),
                  "a track needs exactly one of 'points' or 'pieces'");
  // A problem in "defaults" stops here, before any point is made from a style that was only partly
  // read.
  if (!r.Ok()) return;
  if (hasPoints) {
    ReadPoints(json.at("points"), prefix + "points", style, r, out.points);
    if (r.Ok()) RefuseAbsurdLength(out.points, prefix + "points", r);
    return;
  }
  // Pieces are laid end to end from this cursor, so its style, position and heading have to be
  // complete before LayOutPieces runs.
  PieceCursor cursor;
  cursor.style = style;
  if (TrackFieldReader::Has(json, "start")) {
    const Json& s = json.at("start");
    if (!r.RequireObject(s, prefix + "start")) return;
    r.OnlyKeys(s, prefix + "start.", {"pos", "heading"});
    r.Vec3(s, prefix + "start.", "pos", cursor.pos, 20000.0f);
    r.Number(s, prefix + "start.", "heading", cursor.headingDeg, -360.0f, 360.0f);
  }
  LayOutPieces(json.at("pieces"), prefix + "pieces", cursor, r, out.points);
  if (r.Ok()) RefuseAbsurdLength(out.points, prefix + "pieces", r);
  // Laid-out pieces seldom return to the exact start, so a closed track may miss it by up to 2 m.
  // An end 1.5 m away passes; one 7.8 m away fails and is reported as 7 m.
  if (r.Ok() && out.closed && glm::length(out.points.back().pos - out.points.front().pos) > 2.0f)
    r.Fail(prefix + "pieces",
           "the track is closed but its pieces end " +
               std::to_string(static_cast<int>(glm::length(out.points.back().pos - out.points.front().pos))) +
               " m from where they start");
  // Has to come after the distance check, which needs the closing point. Keeping that point would
  // leave two points almost on top of each other where the loop joins.
  if (r.Ok() && out.closed) out.points.pop_back();  // the closing point is the first one again
}

// "data/tracks/classic_2.json" gives "classic_2". The directory is cut off first so that a dot in
// a folder name is not taken for the extension.
std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// Sets `text` on success and `error` on failure, and leaves the other one alone.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  TextRead read = TextFile::Read(path);
  if (read.ok()) {
    text = std::move(read.text);
    return true;
  }
  error = path + ": cannot be read: " + read.error;
  return false;
}

// Appends whole numbers within lo..hi to `out`; a missing key adds nothing. The first bad entry
// ends the read and is named by its index.
void ReadIntList(const Json& o, const std::string& path, const char* key, TrackFieldReader& r,
                 std::vector<int>& out, int lo, int hi) {
  if (!TrackFieldReader::Has(o, key)) return;
  const Json& list = o.at(key);
  if (!list.is_array()) return r.Fail(path + key, "must be a list of whole numbers");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& v = list[i];
    // A check-point entry may be written as {"TimeToAdd": n} or as the bare number.
    const Json& n = v.is_object() && v.contains("TimeToAdd") ? v.at("TimeToAdd") : v;
    std::string f = path + key + "[" + std::to_string(i) + "]";
    // The type is tested before the value is taken as a number, and the range is tested as long
    // long before the cast to int, so a huge number is refused instead of wrapping into range. An
    // object without "TimeToAdd" is not a number and fails here too.
    if (!n.is_number_integer() || n.get<long long>() < lo || n.get<long long>() > hi)
      return r.Fail(f, "must be a whole number of seconds between " + std::to_string(lo) + " and " +
                           std::to_string(hi));
    out.push_back(static_cast<int>(n.get<long long>()));
  }
}

// Both members are required. An entry that lacks one is still appended, but the problem ends the
// loop and the whole layout is refused.
void ReadOpponents(const Json& race, const std::string& path, TrackFieldReader& r, RaceSettingsDesc& out) {
  if (!TrackFieldReader::Has(race, "Opponents")) return;
  const Json& list = race.at("Opponents");
  if (!list.is_array()) return r.Fail(path + "Opponents", "must be a list");
  for (std::size_t i = 0; i < list.size() && r.Ok(); ++i) {
    std::string f = path + "Opponents[" + std::to_string(i) + "]";
    if (!r.RequireObject(list[i], f)) return;
    r.OnlyKeys(list[i], f + ".", {"Car", "PlayerName"});
    Opponent o;
    r.RequiredString(list[i], f + ".", "Car", o.Car.key);
    r.RequiredString(list[i], f + ".", "PlayerName", o.PlayerName);
    out.Opponents.push_back(std::move(o));
  }
}

// Reads the race rules, then checks how they fit together. `path` ends in a dot, so "race." is
// shortened to "race" for the message about the object itself.
void ReadRace(const Json& race, const std::string& path, TrackFieldReader& r, RaceSettingsDesc& out) {
  if (!r.RequireObject(race, path.substr(0, path.size() - 1))) return;
  r.OnlyKeys(race, path,
             {"winFactor", "isReverseTimer", "TimeRequired", "Star3Target", "isCheckPoints", "CheckPoints",
              "isTimeElimination", "eliminationTimes", "Opponents", "FirstPathIndex", "LastPathIndex",
              "driveFrom", "driveTo"});
  // A race that leaves out winFactor is won by the clock.
  std::string win = "Timer";
  r.String(race, path, "winFactor", win);
  if (auto w = WinFactorFromName(win))
    out.winFactor = *w;
  else if (r.Ok())
    r.Fail(path + "winFactor", "must be Timer or FinishingFirst");
  r.Bool(race, path, "isReverseTimer", out.isReverseTimer);
  r.Integer(race, path, "TimeRequired", out.TimeRequired, 0, 3600);
  r.Integer(race, path, "Star3Target", out.Star3Target, 0, 3600);
  r.Bool(race, path, "isCheckPoints", out.isCheckPoints);
  ReadIntList(race, path, "CheckPoints", r, out.checkPointTimes, 0, 600);
  r.Bool(race, path, "isTimeElimination", out.isTimeElimination);
  ReadIntList(race, path, "eliminationTimes", r, out.eliminationTimes, 1, 600);
  ReadOpponents(race, path, r, out);
  r.Integer(race, path, "FirstPathIndex", out.FirstPathIndex, 0, 100000);
  r.Integer(race, path, "LastPathIndex", out.LastPathIndex, 0, 100000);
  r.Number(race, path, "driveFrom", out.driveFrom, 0.0f, 100000.0f);
  r.Number(race, path, "driveTo", out.driveTo, 0.0f, 100000.0f);
  if (!r.Ok()) return;
  // From here on the members are judged against each other. 0 is within the range of TimeRequired
  // because a race without a count-down needs no limit.
  if (out.isReverseTimer && out.TimeRequired <= 0)
    return r.Fail(path + "TimeRequired", "a count-down clock needs a time limit above 0");
  if (out.isCheckPoints && out.checkPointTimes.empty())
    return r.Fail(path + "CheckPoints", "a check-point race needs at least one entry");
  // Together with the check above this makes isCheckPoints true exactly when the list has entries,
  // so CheckLayoutRules can work from the number of entries alone.
  if (!out.isCheckPoints && !out.checkPointTimes.empty())
    return r.Fail(path + "CheckPoints", "has entries but isCheckPoints is false");
  if (out.isTimeElimination && (out.eliminationTimes.empty() || !out.isReverseTimer))
    return r.Fail(path + "eliminationTimes",
                  "time elimination needs a count-down clock and at least one round");
}

int CountObjects(const TrackDesc& t, TrackObjectKind kind) {
  return static_cast<int>(std::count_if(t.objects.begin(), t.objects.end(),
                                        [kind](const TrackObject& o) { return o.kind == kind; }));
}

// Rules across the layout that the race itself relies on and would otherwise break on mid-race.
void CheckLayoutRules(TrackFieldReader& r, const LayoutDesc& d) {
  // Compares the race with the objects placed on the track, so it runs only after both have been
  // read without a problem.
  const RaceSettingsDesc& race = d.race;
  if (d.mode != ModeType::Arcade && !race.Opponents.empty())
    return r.Fail("race.Opponents",
                  "layout " + d.key + " is a " + std::string(NameOf(d.mode)) +
                      " layout; only Arcade layouts may list opponents (they take their first "
                      "node from the Arcade environment)");
  // The counts have to be equal: 3 triggers with 2 entries fails the first test, 2 triggers with 3
  // entries the second. A race without check points has 0 entries and so may have no triggers
  // either.
  int triggers = CountObjects(d.track, TrackObjectKind::CheckPoint);
  int entries = static_cast<int>(race.checkPointTimes.size());
  if (triggers > entries)
    return r.Fail("race.CheckPoints", "layout " + d.key + " has " + std::to_string(triggers) +
                                          " check-point triggers but only " + std::to_string(entries) +
                                          " CheckPoints entries; every check point needs its time bonus");
  if (triggers < entries)
    return r.Fail("race.CheckPoints", "layout " + d.key + " has " + std::to_string(entries) +
                                          " CheckPoints entries but only " + std::to_string(triggers) +
                                          " check-point triggers");
  if (CountObjects(d.track, TrackObjectKind::Spawn) != 1)
    return r.Fail("objects", "layout " + d.key + " needs exactly one 'spawn'");
  // With time elimination the number of finish objects is not checked, so such a layout may do
  // without one.
  if (CountObjects(d.track, TrackObjectKind::Finish) != 1 && !race.isTimeElimination)
    return r.Fail("objects", "layout " + d.key + " needs exactly one 'finish'");
  if (CountObjects(d.track, TrackObjectKind::EndWall) != 1)
    return r.Fail("objects", "layout " + d.key + " needs exactly one 'endwall'");
  if (d.mode == ModeType::Arcade) {
    // An Arcade race uses a slice of its environment's nodes, given by index or by distance.
    // Values read from the file are 0 or more, so one non-negative end is enough to choose that
    // form.
    bool byIndex = race.FirstPathIndex >= 0 || race.LastPathIndex >= 0;
    bool byDistance = race.driveFrom >= 0.0f || race.driveTo >= 0.0f;
    if (byIndex == byDistance)
      return r.Fail("race", "layout " + d.key +
                                " needs its node slice as FirstPathIndex/LastPathIndex or as "
                                "driveFrom/driveTo, not both");
    // The slice must hold more than one index: 10 to 10 is refused, 10 to 11 passes.
    if (byIndex && (race.FirstPathIndex < 0 || race.LastPathIndex <= race.FirstPathIndex))
      return r.Fail("race.LastPathIndex", "must be past FirstPathIndex");
    if (byDistance && (race.driveFrom < 0.0f || race.driveTo <= race.driveFrom))
      return r.Fail("race.driveTo", "must be past driveFrom");
  } else if (CountObjects(d.track, TrackObjectKind::Nodes) + CountObjects(d.track, TrackObjectKind::Node) ==
             0) {
    // Other modes have no environment to take nodes from, so the layout must place its own, as a
    // range or one by one.
    r.Fail("track.objects", "layout " + d.key + " places no nodes");
  }
}

}  // namespace

// Serves both a track file of its own and the "track" member of a layout; `prefix` only changes
// the field paths in the diagnostics.
bool TrackLoader::ParseTrack(const Json& json, const std::string& source, const std::string& prefix,
                             TrackDesc& out, std::string& error) {
  TrackFieldReader r(source);
  TrackDesc desc;
  desc.source = source;
  desc.name = BaseName(source);
  if (r.RequireObject(json, prefix.empty() ? "" : prefix.substr(0, prefix.size() - 1))) {
    r.OnlyKeys(json, prefix, {"style", "closed", "sky", "start", "defaults", "points", "pieces", "objects"});
    std::string style = "ground";
    r.String(json, prefix, "style", style);
    if (style == "sky")
      desc.style = TrackStyle::Sky;
    else if (style != "ground" && r.Ok())
      r.Fail(prefix + "style", "must be 'ground' or 'sky'");
    r.Bool(json, prefix, "closed", desc.closed);
    r.String(json, prefix, "sky", desc.sky);
    // The check also covers a file without "sky", so the default in TrackDesc has to be a preset
    // name as well.
    if (r.Ok() && !IsSkyPreset(desc.sky))
      r.Fail(prefix + "sky", "'" + desc.sky + "' is not a sky (Day, Dusk, Sunset, Night, Aurora, Storm)");
    // Comes after "style" and "closed" because the centre line depends on both.
    if (r.Ok()) ReadCentreLine(json, prefix, r, desc);
    if (r.Ok()) ReadObjects(json, prefix, r, desc);
  }
  if (!r.Ok()) {
    error = r.Problem();
    return false;
  }
  out = std::move(desc);
  return true;
}

// Text that is not valid JSON has no field to name, so the parser's own reason follows the source.
bool TrackLoader::ParseTrackText(std::string_view text, const std::string& source, TrackDesc& out,
                                 std::string& error) {
  std::string why;
  std::optional<Json> json = ParseJsonText(text, &why);
  if (!json) {
    error = source + ": " + why;
    return false;
  }
  return ParseTrack(*json, source, "", out, error);
}

// The && skips the parse when the file cannot be read, so the read error is kept. The path doubles
// as the source named in diagnostics.
bool TrackLoader::LoadTrackFile(const std::string& path, TrackDesc& out, std::string& error) {
  std::string text;
  return ReadFile(path, text, error) && ParseTrackText(text, path, out, error);
}

bool TrackLoader::LoadLayoutFile(const std::string& path, LayoutDesc& out, std::string& error) {
  std::string text;
  return ReadFile(path, text, error) && ParseLayoutText(text, path, out, error);
}

// Reads the mode first, since it decides which other members are allowed: Arcade needs
// "environment" and refuses "track", the other modes need "track" and refuse top-level "objects".
// The race comes next and the rules across both come last.
bool TrackLoader::ParseLayoutText(std::string_view text, const std::string& source, LayoutDesc& out,
                                  std::string& error) {
  std::string why;
  std::optional<Json> json = ParseJsonText(text, &why);
  if (!json) {
    error = source + ": " + why;
    return false;
  }
  TrackFieldReader r(source);
  LayoutDesc d;
  d.source = source;
  if (!r.RequireObject(*json, "")) {
    error = r.Problem();
    return false;
  }
  const Json& j = *json;
  r.OnlyKeys(j, "", {"key", "mode", "environment", "race", "track", "objects"});
  r.RequiredString(j, "", "key", d.key);
  std::string mode;
  r.RequiredString(j, "", "mode", mode);
  if (r.Ok()) {
    if (auto m = ModeTypeFromName(mode))
      d.mode = *m;
    else
      r.Fail("mode", "'" + mode + "' is not a game mode");
  }
  // rfind with position 0 looks only at the start, which makes it a prefix test. With mode
  // "Arcade" the key "race/Arcade/3" passes and "race/arcade/3" fails.
  if (r.Ok() && d.key.rfind("race/" + mode + "/", 0) != 0)
    r.Fail("key", "'" + d.key + "' must be race/" + mode + "/<level>");
  r.String(j, "", "environment", d.environment);
  if (r.Ok()) {
    if (d.mode == ModeType::Arcade) {
      if (d.environment.empty())
        r.Fail("environment", "an Arcade layout names the environment it is placed on");
      else if (TrackFieldReader::Has(j, "track"))
        r.Fail("track", "an Arcade layout drives its environment's track");
      else {
        // For Arcade this track holds no points of its own, only the source and the objects that
        // go onto the environment's road.
        d.track.source = source;
        ReadObjects(j, "", r, d.track);
      }
    } else if (!TrackFieldReader::Has(j, "track")) {
      r.Fail("track", "is missing");
    } else if (TrackFieldReader::Has(j, "objects")) {
      r.Fail("objects", "belong inside 'track' for a layout with its own track");
    } else {
      // ParseTrack works with its own reader, so its problem is not in `r` and has to be returned
      // directly.
      std::string trackError;
      if (!ParseTrack(j.at("track"), source, "track.", d.track, trackError)) {
        error = trackError;
        return false;
      }
    }
  }
  if (r.Ok()) {
    if (!TrackFieldReader::Has(j, "race"))
      r.Fail("race", "is missing");
    else
      ReadRace(j.at("race"), "race.", r, d.race);
  }
  if (r.Ok()) CheckLayoutRules(r, d);
  if (!r.Ok()) {
    error = r.Problem();
    return false;
  }
  out = std::move(d);
  return true;
}

}  // namespace hl
