/*
 * Opening the market address ends the attempt; the web fallback needs a non-empty address. The
 * suffix is appended as given, so it must bring its own "&".
 */
#include "services/StorePage.h"

#include "platform/device/Device.h"

namespace hl {

bool OpenStorePage(const std::string& storeDetailsUrl, const std::string& packageId,
                   const std::string& suffix) {
  if (Device::OpenURL("market://details?id=" + packageId + suffix)) return true;
  if (storeDetailsUrl.empty()) return false;
  return Device::OpenURL(storeDetailsUrl + "?id=" + packageId + suffix);
}

std::string ReferrerSuffix(const std::string& utm) { return "&referrer=utm_source=VORN_" + utm; }

}  // namespace hl
