/*
 * Copies typed fields out of JSON into the caller's variables, checking type and range on the way.
 * A field that is absent or refused leaves its variable untouched, so callers set defaults
 * beforehand. Failures do not stop the reading: Fail stores a message, and the caller has to ask
 * for the outcome afterwards.
 */
#include "content/tracks/TrackFieldReader.h"

#include <cmath>
#include <sstream>

namespace hl {

namespace {
// Adds no separator, so `path` must bring its own: "race." and "mode" give "race.mode".
std::string Join(const std::string& path, const char* key) { return path + key; }

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
std::string RangeText(float lo, float hi) {
  std::ostringstream out;
  out << lo << " and " << hi;
  return out.str();
}
}  // namespace

// Keeps the first problem only; later calls change nothing, so the message names the earliest
// fault found.
void TrackFieldReader::Fail(const std::string& field, const std::string& what) {
  if (problem.empty()) problem = file + ": " + field + ": " + what;
}

// Catches misspelt names, which would otherwise go unnoticed and leave a default in place. A value
// that is not an object passes quietly here; RequireObject is the one that reports it.
void TrackFieldReader::OnlyKeys(const Json& object, const std::string& path,
                                std::initializer_list<const char*> allowed) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (const char* key : allowed) known = known || it.key() == key;
    if (!known) Fail(path + it.key(), "is not a known field here");
  }
}

bool TrackFieldReader::RequireObject(const Json& json, const std::string& path) {
  if (json.is_object()) return true;
  Fail(path.empty() ? "(top level)" : path, "must be an object, not " + JsonTypeName(json));
  return false;
}

void TrackFieldReader::Number(const Json& object, const std::string& path, const char* key, float& out,
                              float lo, float hi) {
  if (!Has(object, key)) return;
  const Json& v = object.at(key);
  if (!v.is_number()) return Fail(Join(path, key), "must be a number, not " + JsonTypeName(v));
  float f = v.get<float>();
  // The finite test is needed because NaN compares false against both bounds and would slip
  // through. Both limits are themselves allowed.
  if (!std::isfinite(f) || f < lo || f > hi)
    return Fail(Join(path, key), "must be a number between " + RangeText(lo, hi));
  out = f;
}

void TrackFieldReader::Integer(const Json& object, const std::string& path, const char* key, int& out, int lo,
                               int hi) {
  if (!Has(object, key)) return;
  const Json& v = object.at(key);
  if (!v.is_number_integer()) return Fail(Join(path, key), "must be a whole number, not " + JsonTypeName(v));
  // Read wide and compared before narrowing, so 3000000000 is refused instead of wrapping into a
  // valid-looking int.
  long long i = v.get<long long>();
  if (i < lo || i > hi)
    return Fail(Join(path, key),
                "must be a whole number between " + std::to_string(lo) + " and " + std::to_string(hi));
  out = static_cast<int>(i);
}

void TrackFieldReader::Bool(const Json& object, const std::string& path, const char* key, bool& out) {
  if (!Has(object, key)) return;
  const Json& v = object.at(key);
  if (!v.is_boolean()) return Fail(Join(path, key), "must be true or false, not " + JsonTypeName(v));
  out = v.get<bool>();
}

void TrackFieldReader::String(const Json& object, const std::string& path, const char* key,
                              std::string& out) {
  if (!Has(object, key)) return;
  const Json& v = object.at(key);
  if (!v.is_string()) return Fail(Join(path, key), "must be a string, not " + JsonTypeName(v));
  out = v.get<std::string>();
}

void TrackFieldReader::Vec3(const Json& object, const std::string& path, const char* key, Vector3& out,
                            float limit) {
  if (!Has(object, key)) return;
  const Json& v = object.at(key);
  if (!v.is_array() || v.size() != 3)
    return Fail(Join(path, key), "must be a list of three numbers [x, y, z]");
  // Collected in a local, so a bad third coordinate cannot leave `out` half changed.
  Vector3 r{0.0f};
  for (int i = 0; i < 3; ++i) {
    if (!v[i].is_number()) return Fail(Join(path, key), "must be a list of three numbers [x, y, z]");
    r[i] = v[i].get<float>();
    if (!std::isfinite(r[i]) || std::abs(r[i]) > limit)
      return Fail(Join(path, key),
                  "coordinates must lie within +-" + std::to_string(static_cast<int>(limit)));
  }
  out = r;
}

void TrackFieldReader::RequiredNumber(const Json& object, const std::string& path, const char* key,
                                      float& out, float lo, float hi) {
  // Only absence is handled here; type and range are left to Number.
  if (!Has(object, key)) return Fail(Join(path, key), "is missing");
  Number(object, path, key, out, lo, hi);
}

void TrackFieldReader::RequiredString(const Json& object, const std::string& path, const char* key,
                                      std::string& out) {
  if (!Has(object, key)) return Fail(Join(path, key), "is missing");
  String(object, path, key, out);
  // After any failure, `out` may still hold the caller's empty default, so emptiness is judged
  // only while no problem is recorded.
  if (Ok() && out.empty()) Fail(Join(path, key), "must not be empty");
}

}  // namespace hl
