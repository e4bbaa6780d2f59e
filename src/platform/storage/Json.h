#pragma once
// JSON for the save files, the preferences and the authored data. Objects keep their members in the order
// they were written, so a saved record lists its fields in field order.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

using Json = nlohmann::ordered_json;

enum class JsonStyle { Pretty, Compact };

// Pretty is two-space indented. Invalid UTF-8 in strings is replaced instead of throwing.
std::string JsonToText(const Json& json, JsonStyle style = JsonStyle::Pretty);
// Never throws: an empty result with `error` describing where the text is broken.
std::optional<Json> ParseJsonText(std::string_view text, std::string* error = nullptr);
// Name of a JSON value's type, for diagnostics ("string", "number", ...).
std::string JsonTypeName(const Json& json);

// How a field whose member cannot be used is read.
enum class FieldMisread {
  Clear,      // a missing member reads as zero, false or empty; a wrong one clears the field and is a problem
  KeepValue,  // a missing or wrong member leaves the field as it was (its default) and is a problem
};

// Reads the members of one JSON object into typed fields. A missing member reads as zero, false or empty
// (what a freshly cleared record holds); a member of the wrong type, or a number out of the field's range, is
// a problem: the field is cleared and the first problem is kept for the diagnostic. In the KeepValue way a
// missing member is a problem too, every field with a problem keeps the value it held, and all problems are
// kept, so that a record can be repaired member by member.
class JsonFields {
 public:
  // A non-object is itself a problem (every read then yields the cleared value).
  explicit JsonFields(const Json& object, FieldMisread misread = FieldMisread::Clear);

  void Read(const char* key, std::int32_t& out);
  void Read(const char* key, float& out);
  void Read(const char* key, bool& out);
  void Read(const char* key, std::string& out);
  // An integer member whose value must lie in [first, last]: enumerations stored as their integer values.
  template <class E>
  void ReadEnum(const char* key, E& out, E first, E last) {
    auto value = static_cast<std::int32_t>(out);
    ReadIntInRange(key, value, static_cast<std::int32_t>(first), static_cast<std::int32_t>(last));
    out = static_cast<E>(value);
  }

  bool Ok() const { return problem_.empty(); }
  // The first problem.
  const std::string& Problem() const { return problem_; }
  // Every problem, joined by "; ".
  const std::string& AllProblems() const { return allProblems_; }
  bool IsObject() const { return object_.is_object(); }
  // Records a problem found by the caller (for example a rule across two fields).
  void Fail(const std::string& problem);
  // The raw member, for records that hold arrays or nested objects; null when missing.
  const Json* Member(const char* key) const { return Find(key); }

 private:
  const Json* Find(const char* key) const;
  void WrongType(const char* key, const char* wanted, const Json& found);
  void ReadIntInRange(const char* key, std::int32_t& out, std::int32_t low, std::int32_t high);
  // The member to read, or null after settling a missing one as the way of reading asks.
  template <class T>
  const Json* Present(const char* key, T& out, const T& cleared) {
    const Json* value = Find(key);
    if (value) return value;
    if (misread_ == FieldMisread::KeepValue) {
      if (object_.is_object()) Fail(std::string("member \"") + key + "\" is missing");
    } else {
      out = cleared;
    }
    return nullptr;
  }
  template <class T>
  void Misread(T& out, const T& cleared) {
    if (misread_ == FieldMisread::Clear) out = cleared;
  }

  const Json& object_;
  FieldMisread misread_;
  std::string problem_;
  std::string allProblems_;
};

}  // namespace hl
