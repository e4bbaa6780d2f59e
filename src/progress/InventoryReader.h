#pragma once
// Builds the customization catalogue from the root object of data/inventory.json. Throws DataRejected
// naming the field it refuses.
#include <memory>

#include "platform/storage/Json.h"
#include "progress/CarCatalog.h"

namespace hl {

std::unique_ptr<InventoryQV> ReadInventory(const Json& root, const TextureLookup& textures);

}  // namespace hl
