#pragma once
// Reads one object of an authored data file (data/*.json) and refuses what it cannot use, naming the field
// by its path ("cars[2].tuning.MaxDrift is 0.5, below 1"). The catalogue builders catch DataRejected once,
// around the whole file, and add the file's name.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/MathUtil.h"
#include "platform/storage/Json.h"

namespace hl {

struct DataRejected {
  std::string message;
};

class DataReader {
 public:
  DataReader(const Json& object, std::string where);

  const Json& Member(const char* key) const;
  bool Has(const char* key) const { return object_.contains(key); }
  std::string String(const char* key, bool allowEmpty = true) const;
  std::int32_t Int(const char* key, std::int64_t low, std::int64_t high) const;
  float Float(const char* key, float low, float high) const;
  // The member when present, else `fallback` (tuning values with a default).
  float FloatOr(const char* key, float fallback, float low, float high) const;
  bool Bool(const char* key) const;
  const Json& Array(const char* key) const;
  // [x, y, z], each in [low, high].
  Vector3 Vec3(const char* key, float low, float high) const;
  // [r, g, b, a], each 0..1.
  Color Rgba(const char* key) const;
  template <class E>
  E Enum(const char* key, std::optional<E> (*fromName)(std::string_view), const char* known) const {
    const std::string name = String(key);
    std::optional<E> value = fromName(name);
    if (!value) Reject(key, "is \"" + name + "\", not one of " + known);
    return *value;
  }
  // Refuses members not in `known`: a misspelt optional field would otherwise be dropped silently.
  void OnlyKnown(std::initializer_list<std::string_view> known) const;

  std::string Where(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  const std::string& Where() const { return where_; }
  [[noreturn]] void Reject(const char* key, const std::string& why) const;

  // Letters, digits, '_' and '-': safe as a save file's base name.
  static bool IsFileNameSafe(const std::string& name);

 private:
  float Number(const Json& v, const std::string& where, float low, float high) const;

  const Json& object_;
  std::string where_;
};

}  // namespace hl
