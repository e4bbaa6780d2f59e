#include "content/GameData.h"

namespace hl {
namespace {
GameData* gCurrent = nullptr;
}

GameData::GameData() { gCurrent = this; }

GameData::~GameData() {
  if (gCurrent == this) gCurrent = nullptr;
}

GameData* GameData::Current() { return gCurrent; }

bool GameData::LoadAuthoredData(std::string& error) { return modes.LoadDefault(&error); }

}  // namespace hl
