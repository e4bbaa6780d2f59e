#pragma once
// A loaded scene: a name and a build index. The engine owns the objects; each object knows its scene.
#include <cstdint>
#include <string>
#include <vector>

namespace hl {

class GameObject;

class Scene {
 public:
  Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}
  const std::string name;
  const int buildIndex;  // -1 for scenes made at run time (the one that keeps objects across loads)
  // Unique for the run: a scene made later at the same address (a race restarted) never shares it, so a
  // pending load can tell whether the scene it was meant for is still there.
  const std::uint64_t id = NextId();

  // The root objects of this scene, in creation order.
  void GetRootGameObjects(std::vector<GameObject*>& out) const;
  bool isLoaded = true;

 private:
  static std::uint64_t NextId();
};

}  // namespace hl
