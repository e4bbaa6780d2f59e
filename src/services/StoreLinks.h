#pragma once
// The web addresses the menus open, read from the authored data/links.json: the app store's web address,
// the publisher's developer-page id and the privacy-policy page. The store's pages are built from them:
// this game's details page (/store/apps/details?id=<package id>) and the publisher's page
// (/store/apps/dev?id=<developer id>), the query values percent-encoded.
//
// The file is checked: the store address must be a bare http(s) address (scheme and host, no path, query or
// spaces), the privacy page an http(s) address, the developer id not empty. A field that fails is named in a
// diagnostic and left empty, and a link that needs it is then not offered (its page is empty).
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class StoreLinks {
 public:
  static constexpr const char* kFileName = "links.json";

  std::string storeWebAddress;
  std::string developerPageId;
  std::string privacyPolicyUrl;

  // data/links.json from the content folder.
  static StoreLinks LoadFromData();
  static StoreLinks Load(const std::string& path);
  // `source` names the text in diagnostics; the problems found are added to `problems` when given.
  static StoreLinks Parse(std::string_view text, const std::string& source,
                          std::vector<std::string>* problems = nullptr);

  // Empty when the link cannot be made from what was read.
  std::string DetailsPage(std::string_view packageId) const;
  std::string DeveloperPage() const;

  static std::string PercentEncode(std::string_view value);
};

}  // namespace hl
