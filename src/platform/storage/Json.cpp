/*
 * Turns JSON text into values and back, and copies the members of one object into typed fields
 * with checks. Each typed read lets Present settle a missing member, then tests the type and any
 * range, and assigns the member's value only when those pass. A problem does not stop the reading:
 * Fail gathers it, Misread clears or keeps the field, and the caller asks Ok() after its last
 * read.
 */
#include "platform/storage/Json.h"

#include <cmath>
#include <limits>

namespace hl {

std::string JsonToText(const Json& json, JsonStyle style) {
  // An indent of -1 makes dump put the whole value on one line.
  const int indent = style == JsonStyle::Pretty ? 2 : -1;
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJsonText(std::string_view text, std::string* error) {
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error comes back as a discarded value, which must not be handed
  // on as JSON.
  if (parsed.is_discarded()) {
    // Parse again with exceptions only to learn where the text breaks; this is the failure path.
    if (error) {
      try {
        [[maybe_unused]] Json again = Json::parse(text.begin(), text.end());
        *error = "not valid JSON";
      } catch (const Json::exception& e) {
        *error = std::string("not valid JSON: ") + e.what();
      }
    }
    return std::nullopt;
  }
  return parsed;
}

std::string JsonTypeName(const Json& json) {
  // Tested before type_name(), which says "number" for whole and fractional values alike.
  if (json.is_number_integer()) return "integer";
  if (json.is_number_float()) return "number";
  return json.type_name();
}

// Only a reference to the object is kept, so the object must outlive this reader.
JsonFields::JsonFields(const Json& object, FieldMisread misread) : object_(object), misread_(misread) {
  if (!object.is_object()) Fail("expected a JSON object, found " + JsonTypeName(object));
}

void JsonFields::Fail(const std::string& problem) {
  // Ok() tests this string for emptiness, so a problem needs a non-empty text to count.
  if (problem_.empty()) problem_ = problem;
  if (!allProblems_.empty()) allProblems_ += "; ";
  allProblems_ += problem;
}

const Json* JsonFields::Find(const char* key) const {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

void JsonFields::WrongType(const char* key, const char* wanted, const Json& found) {
  Fail(std::string("member \"") + key + "\" should be " + wanted + ", found " + JsonTypeName(found));
}

void JsonFields::ReadIntInRange(const char* key, std::int32_t& out, std::int32_t low, std::int32_t high) {
  const Json* value = Present<std::int32_t>(key, out, 0);
  if (!value) return;
  // Whole numbers written as 5.0 are accepted: other JSON writers do that.
  double number = 0;
  if (value->is_number_integer()) {
    if (value->is_number_unsigned()) {
      // An unsigned value above high becomes high + 1, which the range test below refuses. With
      // high 3, a member of 7 turns into 4.0, while the message still prints 7 from the JSON
      // value.
      auto u = value->get<std::uint64_t>();
      number =
          u > static_cast<std::uint64_t>(high) ? static_cast<double>(high) + 1.0 : static_cast<double>(u);
    } else {
      // Rounding in the double starts only beyond 2^53, far outside the int32 limits, so it cannot
      // bring a bad number into range.
      number = static_cast<double>(value->get<std::int64_t>());
    }
  } else if (value->is_number_float() && std::floor(value->get<double>()) == value->get<double>()) {
    number = value->get<double>();
  } else {
    WrongType(key, "an integer", *value);
    Misread<std::int32_t>(out, 0);
    return;
  }
  // Both number forms meet here: 5.0 passes as 5, 5.5 was already turned away as a wrong type, and
  // 1e10 is whole but out of range.
  if (number < low || number > high) {
    Fail(std::string("member \"") + key + "\" is " + value->dump() + ", outside " + std::to_string(low) +
         " .. " + std::to_string(high));
    Misread<std::int32_t>(out, 0);
    return;
  }
  out = static_cast<std::int32_t>(number);
}

void JsonFields::Read(const char* key, std::int32_t& out) {
  ReadIntInRange(key, out, std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max());
}

void JsonFields::Read(const char* key, float& out) {
  const Json* value = Present<float>(key, out, 0.0f);
  if (!value) return;
  if (!value->is_number()) {
    WrongType(key, "a number", *value);
    Misread<float>(out, 0.0f);
    return;
  }
  const double number = value->get<double>();
  // Tested before the cast, because converting a double beyond the float range is undefined; 1e39
  // is refused here.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Fail(std::string("member \"") + key + "\" is " + value->dump() + ", too large for this field");
    Misread<float>(out, 0.0f);
    return;
  }
  out = static_cast<float>(number);
}

void JsonFields::Read(const char* key, bool& out) {
  const Json* value = Present<bool>(key, out, false);
  if (!value) return;
  if (!value->is_boolean()) {
    WrongType(key, "true or false", *value);
    Misread<bool>(out, false);
    return;
  }
  out = value->get<bool>();
}

void JsonFields::Read(const char* key, std::string& out) {
  const Json* value = Present<std::string>(key, out, std::string());
  if (!value) return;
  if (!value->is_string()) {
    WrongType(key, "a string", *value);
    Misread<std::string>(out, std::string());
    return;
  }
  out = value->get<std::string>();
}

}  // namespace hl
