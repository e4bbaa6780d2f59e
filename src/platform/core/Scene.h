#pragma once
// A loaded scene: a name and a build index. The engine owns the objects; each object knows its scene.
#include <string>
#include <vector>

namespace hl {

class GameObject;

class Scene {
 public:
  Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}
  const std::string name;
  const int buildIndex;  // -1 for scenes made at run time (the one that keeps objects across loads)

  // The root objects of this scene, in creation order.
  void GetRootGameObjects(std::vector<GameObject*>& out) const;
  bool isLoaded = true;
};

}  // namespace hl
