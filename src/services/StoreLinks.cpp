/*
 * Turns the links file into checked fields and the fields into page addresses. Loading reads the
 * text and hands it to the parser, which passes each field through its own check and stores only
 * values that pass. A failure costs just the links that need that field, while unreadable text or
 * a non-object costs them all. The page builders then treat an empty field as "no link".
 */
#include "services/StoreLinks.h"

#include <optional>

#include "platform/core/Debug.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"

namespace hl {
namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024;
constexpr std::size_t kMaxFieldLength = 512;

// Accepts 1 to 512 bytes, each from 0x21 to 0x7E. Spaces, control characters and the bytes of
// non-ASCII UTF-8 letters fail, so an address with an accented host must be written in its ASCII
// form.
bool Printable(std::string_view s) {
  for (unsigned char c : s)
    if (c <= 0x20 || c >= 0x7F) return false;
  return !s.empty() && s.size() <= kMaxFieldLength;
}

// "http://" or "https://" followed by at least one character; the rest is returned in `rest`.
bool HttpAddress(std::string_view s, std::string_view& rest) {
  for (std::string_view scheme : {"https://", "http://"}) {
    if (s.substr(0, scheme.size()) == scheme && s.size() > scheme.size()) {
      rest = s.substr(scheme.size());
      return true;
    }
  }
  return false;
}

// Scheme and host only: the store's pages are appended to it.
bool BareAddress(std::string_view s) {
  std::string_view host;
  if (!Printable(s) || !HttpAddress(s, host)) return false;
  return host.find_first_of("/?#@\\") == std::string_view::npos;
}

bool PageAddress(std::string_view s) {
  std::string_view rest;
  return Printable(s) && HttpAddress(s, rest) && rest.front() != '/';
}

// Keeps references to the parsed object, the source name and the problem list, so it must not
// outlive the Parse call that owns or received them.
class Reader {
 public:
  Reader(const Json& object, const std::string& source, std::vector<std::string>& problems)
      : object(object), source(source), problems(problems) {}

  void Field(const char* key, std::string& out, bool (*valid)(std::string_view), const char* rule) {
    auto it = object.find(key);
    if (it == object.end()) return Problem(key, "is missing");
    if (!it->is_string()) return Problem(key, "must be a string, found " + JsonTypeName(*it));
    const std::string value = it->get<std::string>();
    if (!valid(value)) return Problem(key, std::string("must be ") + rule + ", found \"" + value + "\"");
    // Written only after every check has passed; on a failure the field keeps the empty string it
    // started with.
    out = value;
  }

  void Problem(const char* key, const std::string& what) {
    std::string line = source + ": field \"" + key + "\" " + what + "; that link is not offered";
    Debug::LogError("store links: ", line);
    problems.push_back(std::move(line));
  }

 private:
  const Json& object;
  const std::string& source;
  std::vector<std::string>& problems;
};

bool DeveloperId(std::string_view s) { return Printable(s); }

}  // namespace

StoreLinks StoreLinks::LoadFromData() { return Load(ContentPaths::PathFor(kFileName)); }

StoreLinks StoreLinks::Load(const std::string& path) {
  TextRead read = TextFile::Read(path, kMaxFileBytes);
  if (!read.ok()) {
    Debug::LogError("store links: cannot read ", path, ": ",
                    read.status == ReadStatus::Missing ? std::string("the file is missing") : read.error,
                    "; the store and privacy links are not offered");
    return {};
  }
  return Parse(read.text, path);
}

StoreLinks StoreLinks::Parse(std::string_view text, const std::string& source,
                             std::vector<std::string>* problemsOut) {
  std::vector<std::string> problems;
  StoreLinks links;
  std::string error;
  std::optional<Json> json = ParseJsonText(text, &error);
  // Valid JSON that is not an object, such as a list, is refused too. `error` is used only when
  // parsing itself failed.
  if (!json || !json->is_object()) {
    std::string line = source + ": " + (json ? std::string("not a JSON object") : error) +
                       "; the store and privacy links are not offered";
    Debug::LogError("store links: ", line);
    problems.push_back(std::move(line));
  } else {
    Reader r(*json, source, problems);
    r.Field("storeWebAddress", links.storeWebAddress, BareAddress,
            "an http(s) address without a path, such as \"https://play.google.com\"");
    r.Field("developerPageId", links.developerPageId, DeveloperId, "a non-empty id without spaces");
    r.Field("privacyPolicyUrl", links.privacyPolicyUrl, PageAddress, "an http(s) address");
  }
  // Appended, so a caller can gather the problems of several texts in one list.
  if (problemsOut) problemsOut->insert(problemsOut->end(), problems.begin(), problems.end());
  return links;
}

std::string StoreLinks::PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7F, where a negative value
  // would index outside kHex. A space (0x20) becomes "%20" and '&' (0x26) becomes "%26", so
  // neither can end the query value early.
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string StoreLinks::DetailsPage(std::string_view packageId) const {
  if (storeWebAddress.empty() || packageId.empty()) return {};
  return storeWebAddress + "/store/apps/details?id=" + PercentEncode(packageId);
}

std::string StoreLinks::DeveloperPage() const {
  if (storeWebAddress.empty() || developerPageId.empty()) return {};
  return storeWebAddress + "/store/apps/dev?id=" + PercentEncode(developerPageId);
}

}  // namespace hl
