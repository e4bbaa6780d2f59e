/*
 * Gives the kinds without a model one shared answer: a logged error naming the item, then an unset
 * reference.
 */
#include "progress/ItemQV.h"

#include "platform/core/Debug.h"

namespace hl {

AssetReference ItemQV::NotImplemented() const {
  Debug::LogError(NameOf(type), " item \"", Name, "\": GetAssetReference is not implemented for this kind");
  return {};
}

}  // namespace hl
