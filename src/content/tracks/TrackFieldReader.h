#pragma once
// Checked reads of the members of the track files' JSON objects. The first problem wins and is kept as
// "<file>: <field>: <what is wrong>"; later reads are harmless no-ops that leave their targets unchanged.
#include <initializer_list>
#include <string>

#include "platform/core/MathUtil.h"
#include "platform/storage/Json.h"

namespace hl {

class TrackFieldReader {
 public:
  explicit TrackFieldReader(std::string source) : file(std::move(source)) {}

  bool Ok() const { return problem.empty(); }
  const std::string& Problem() const { return problem; }
  void Fail(const std::string& field, const std::string& what);

  // A member outside `allowed` is a problem: a misspelt key must not be silently ignored.
  void OnlyKeys(const Json& object, const std::string& path, std::initializer_list<const char*> allowed);
  // False (and a problem) when `json` is not an object.
  bool RequireObject(const Json& json, const std::string& path);

  // Optional members keep `out` when missing.
  void Number(const Json& object, const std::string& path, const char* key, float& out, float lo, float hi);
  void Integer(const Json& object, const std::string& path, const char* key, int& out, int lo, int hi);
  void Bool(const Json& object, const std::string& path, const char* key, bool& out);
  void String(const Json& object, const std::string& path, const char* key, std::string& out);
  void Vec3(const Json& object, const std::string& path, const char* key, Vector3& out, float limit);
  // Required variants: a missing member is a problem.
  void RequiredNumber(const Json& object, const std::string& path, const char* key, float& out, float lo,
                      float hi);
  void RequiredString(const Json& object, const std::string& path, const char* key, std::string& out);

  static bool Has(const Json& object, const char* key) { return object.is_object() && object.contains(key); }

 private:
  std::string file;
  std::string problem;
};

}  // namespace hl
