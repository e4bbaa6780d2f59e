#pragma once
// The enabled, active render components, kept up to date by their OnEnable / OnDisable so that the renderer
// never searches the scene. Order is the order they were enabled in (particles draw their random numbers in
// that order, which keeps seeded runs repeatable).
#include <algorithm>
#include <vector>

namespace hl {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class SkidMarks;

template <class T>
class RenderList {
 public:
  void Add(T* item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) items.erase(it);  // keeps the order; lists are short and change rarely
  }
  const std::vector<T*>& all() const { return items; }

 private:
  std::vector<T*> items;
};

struct RenderRegistry {
  RenderList<Camera> cameras;
  RenderList<Light> lights;
  RenderList<MeshRenderer> renderers;
  RenderList<ParticleSystem> particles;
  RenderList<SkidMarks> skidMarks;

  static RenderRegistry& Get();
};

}  // namespace hl
