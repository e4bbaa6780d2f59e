#pragma once
// What a benchmark that boots the whole game starts from, as a fresh process would: its own temporary data
// folder ("/tmp/hl-<tag>-XXXXXX", with the preferences bound to it), the random source seeded with 7, and
// the time scale, input, screen, render settings and race reports back at their start. Empty when no
// folder could be made.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "race/RaceReport.h"

namespace hl {

inline std::filesystem::path FreshGameState(const std::string& tag) {
  std::string pattern = "/tmp/hl-" + tag + "-XXXXXX";
  if (!mkdtemp(pattern.data())) return {};
  DataFolder::Set(pattern);
  Prefs::BindToFolder(pattern);
  Random::InitState(7);
  Time::SetTimeScale(1.0f);
  InputState::Reset();
  Screen::Reset();
  RenderSettings::Reset();
  RaceReportLog::Clear();
  return pattern;
}

}  // namespace hl
