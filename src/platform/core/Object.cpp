#include "platform/core/Object.h"

#include <vector>

namespace hl {
namespace {
// Generations start at 1 so that a default Ref (generation 0) never matches a live slot.
struct LifeTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> freeSlots;
};
LifeTable& Table() {
  static LifeTable table;
  return table;
}
}  // namespace

Object::Object() {
  LifeTable& t = Table();
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(t.generations.size());
    t.generations.push_back(1);
  }
  generation = t.generations[slot];
}

Object::~Object() {
  LifeTable& t = Table();
  ++t.generations[slot];
  t.freeSlots.push_back(slot);
}

bool Object::IsAlive(std::uint32_t s, std::uint32_t g) {
  const LifeTable& t = Table();
  return s < t.generations.size() && t.generations[s] == g;
}

}  // namespace hl
