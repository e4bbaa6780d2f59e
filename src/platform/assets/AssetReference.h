#pragma once
// A reference to an asset that is loaded asynchronously: the name of a prefab builder registered with the
// asset registry. An empty key is an unset reference.
#include <string>

namespace hl {

struct AssetReference {
  std::string key;

  bool IsSet() const { return !key.empty(); }
  bool operator==(const AssetReference&) const = default;
};

}  // namespace hl
