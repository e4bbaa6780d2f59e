#pragma once
// Links to the store: the store application's "market://details?id=" page of a package, and when that
// cannot be opened, the store's web page for it (the app-details address is a setting).
#include <string>

namespace hl {

// Tries the store application's page first, then the web page; both carry `suffix` after the package id.
// False when neither could be opened.
bool OpenStorePage(const std::string& storeDetailsUrl, const std::string& packageId,
                   const std::string& suffix);

// The referrer suffix of the in-house promotion links.
std::string ReferrerSuffix(const std::string& utm);

}  // namespace hl
