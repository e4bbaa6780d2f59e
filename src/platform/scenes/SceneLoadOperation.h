#pragma once
// One scene load asked of the scene manager, as the loading screen sees it.
//
// progress climbs from 0 to 0.9 over the frames the load takes; at 0.9 the scene is ready and waits for
// allowSceneActivation. Once allowed it replaces the current scene at the start of the next frame, progress
// becomes 1, isDone turns true and completed is raised. A load that cannot happen (no such scene) ends with
// isDone and failed() true, progress left where it was, and the current scene untouched.
#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace hl {

class SceneSystem;

class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(int index) : buildIndex(index) {}

  // Held back when false: the load stops at 0.9 and the old scene stays until this is set again.
  bool allowSceneActivation = true;

  float progress() const { return progressValue; }
  bool isDone() const { return done; }
  bool failed() const { return failure; }
  const std::string& error() const { return errorText; }
  int sceneBuildIndex() const { return buildIndex; }

  Event<SceneLoadOperation&> completed;

 private:
  friend class SceneSystem;
  const int buildIndex;
  float progressValue = 0.0f;
  bool done = false;
  bool failure = false;
  std::string errorText;
  std::uint64_t requestFrame = 0;
  int framesLoaded = 0;
  int framesNeeded = 1;
};

}  // namespace hl
