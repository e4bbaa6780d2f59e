/*
 * Checks authored JSON values one field at a time and throws DataRejected at the first that does
 * not fit. The typed getters fetch their value through Member, test its type and then its range or
 * size, and return a converted copy, or a reference in the case of Array. Float, Vec3 and Rgba
 * share Number for their range checks. Messages carry the path built by Where, so nested readers
 * should be given their full path.
 */
#include "progress/DataReader.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace hl {
namespace {
// A stream prints 1 as "1", where std::to_string would give "1.000000".
std::string Range(double low, double high) {
  std::ostringstream out;
  out << low << " .. " << high;
  return out.str();
}
}  // namespace

// Keeps a reference to the object, so the parsed document must outlive the reader.
DataReader::DataReader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
  if (!object.is_object()) Reject("", "should be an object, found " + JsonTypeName(object));
}

// A member holding null counts as present, so it is refused by the type checks rather than treated
// as missing.
const Json& DataReader::Member(const char* key) const {
  auto it = object_.find(key);
  if (it == object_.end()) Reject(key, "is missing");
  return *it;
}

std::string DataReader::String(const char* key, bool allowEmpty) const {
  const Json& v = Member(key);
  if (!v.is_string()) Reject(key, "should be a string, found " + JsonTypeName(v));
  if (!allowEmpty && v.get<std::string>().empty()) Reject(key, "should not be empty");
  return v.get<std::string>();
}

std::int32_t DataReader::Int(const char* key, std::int64_t low, std::int64_t high) const {
  const Json& v = Member(key);
  if (!v.is_number_integer()) Reject(key, "should be an integer, found " + JsonTypeName(v));
  // JSON reads every non-negative integer as unsigned: it is held to the lower bound too.
  const bool outside = v.is_number_unsigned()
                           ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(high) ||
                                 (low > 0 && v.get<std::uint64_t>() < static_cast<std::uint64_t>(low))
                           : v.get<std::int64_t>() < low || v.get<std::int64_t>() > high;
  if (outside)
    Reject(key, "is " + v.dump() + ", outside " + std::to_string(low) + " .. " + std::to_string(high));
  // The bounds must themselves fit 32 bits, or this cast could change an accepted value.
  return static_cast<std::int32_t>(v.get<std::int64_t>());
}

// Takes a finished path instead of a key so that array elements can be named, and therefore throws
// directly rather than through Reject.
float DataReader::Number(const Json& v, const std::string& where, float low, float high) const {
  if (!v.is_number()) throw DataRejected{where + " should be a number, found " + JsonTypeName(v)};
  const double d = v.get<double>();
  if (!std::isfinite(d) || d < low || d > high)
    throw DataRejected{where + " is " + v.dump() + ", outside " + Range(low, high)};
  return static_cast<float>(d);
}

float DataReader::Float(const char* key, float low, float high) const {
  return Number(Member(key), Where(key), low, high);
}

// A member that is present but invalid is still refused, and the fallback itself is not checked
// against the range.
float DataReader::FloatOr(const char* key, float fallback, float low, float high) const {
  return Has(key) ? Float(key, low, high) : fallback;
}

bool DataReader::Bool(const char* key) const {
  const Json& v = Member(key);
  if (!v.is_boolean()) Reject(key, "should be true or false, found " + JsonTypeName(v));
  return v.get<bool>();
}

const Json& DataReader::Array(const char* key) const {
  const Json& v = Member(key);
  if (!v.is_array()) Reject(key, "should be an array, found " + JsonTypeName(v));
  return v;
}

Vector3 DataReader::Vec3(const char* key, float low, float high) const {
  const Json& v = Array(key);
  // The size is settled before the loop, since indexing a const JSON array past its end is
  // undefined.
  if (v.size() != 3) Reject(key, "should hold 3 numbers, found " + std::to_string(v.size()));
  Vector3 out;
  for (int i = 0; i < 3; ++i) out[i] = Number(v[i], Where(key) + "[" + std::to_string(i) + "]", low, high);
  return out;
}

Color DataReader::Rgba(const char* key) const {
  const Json& v = Array(key);
  if (v.size() != 4) Reject(key, "should hold 4 numbers (r, g, b, a), found " + std::to_string(v.size()));
  Color out;
  for (int i = 0; i < 4; ++i) out[i] = Number(v[i], Where(key) + "[" + std::to_string(i) + "]", 0.0f, 1.0f);
  return out;
}

void DataReader::OnlyKnown(std::initializer_list<std::string_view> known) const {
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    bool listed = false;
    for (std::string_view k : known) listed = listed || k == it.key();
    if (!listed) throw DataRejected{Where(it.key().c_str()) + " is not a field this object has"};
  }
}

void DataReader::Reject(const char* key, const std::string& why) const {
  // An empty key blames the object itself: "cars[2].Speed is missing" has a key, "cars[2] should
  // be an object" has none, and with no path either the subject is "the file".
  throw DataRejected{(*key ? Where(key) : where_.empty() ? std::string("the file") : where_) + " " + why};
}

bool DataReader::IsFileNameSafe(const std::string& name) {
  for (char c : name) {
    // std::isalnum is undefined for negative values, hence the cast. Dots, slashes and spaces are
    // refused.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return !name.empty();
}

}  // namespace hl
