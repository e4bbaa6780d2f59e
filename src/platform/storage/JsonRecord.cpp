/*
 * Tries to move a damaged record file aside before its loader calls Save on the same path, then
 * logs the outcome.
 */
#include "platform/storage/JsonRecord.h"

#include "platform/core/Debug.h"

namespace hl {

void JsonRecord::Recover(const std::string& path, const std::string& problem, const char* action) {
  const std::string aside = path + ".bad";
  const bool kept = TextFile::MoveAside(path, aside);
  Debug::LogError(path, ": ", problem, "; ", action,
                  kept ? " (the damaged file is kept as " + aside + ")" : std::string());
}

}  // namespace hl
