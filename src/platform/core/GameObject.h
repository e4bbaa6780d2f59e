#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and the components attached to it.
// The engine owns every game object; game code holds plain pointers for objects it knows outlive it and
// Ref<GameObject> for the rest.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace hl {

class Component;
class Collider;
class Scene;
struct Collision;

class GameObject : public Object {
 public:
  // Creates an active object at the origin: under `parent` (in the parent's scene) or at the root of the
  // engine's active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return xform; }
  const Transform& transform() const { return xform; }
  Scene* scene() const { return ownerScene; }

  bool activeSelf() const { return activeFlag; }
  bool activeInHierarchy() const { return activeInTree; }
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds a component, lets `init` set its fields, and only then runs its Awake (as a loaded scene would).
  template <class T, class Init>
  T* AddComponentWith(Init&& init) {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    init(*raw);
    Attach(std::move(owned));
    return raw;
  }

  // Remembers its last few answers until a component is added or removed: the interface asks the same
  // objects for the same kinds every frame, walking up the hierarchy, and most answers are "none", which a
  // failed dynamic_cast is slowest to give.
  template <class T>
  T* GetComponent() const {
    const void* key = &lookupKey<T>;
    for (const Lookup& l : lookups)
      if (l.key == key) return static_cast<T*>(const_cast<void*>(l.found));
    T* found = FindComponent<T>();
    Remember(key, found);
    return found;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // Changes whenever a component is added or removed, and is never the same for two objects: a cache of
  // what an object carries (the interface renderer's) stays valid while it is unchanged.
  std::uint64_t componentsStamp() const { return stamp; }

  // Physics callbacks go to every awoken component of an active object, enabled or not, so that a
  // disabled behaviour can switch itself on when something touches it.
  void SendTriggerEnter(Collider& other);
  void SendTriggerStay(Collider& other);
  void SendTriggerExit(Collider& other);
  void SendCollisionEnter(const Collision& collision);
  void SendCollisionExit(const Collision& collision);

  static GameObject* Find(std::string_view name);          // first active object with that name
  static GameObject* FindWithTag(std::string_view tag);    // first active object with that tag
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

 private:
  friend class Engine;
  friend class Transform;
  template <class T>
  static inline char lookupKey = 0;  // its address names a kind asked for (never written)
  struct Lookup {
    const void* key = nullptr;
    const void* found = nullptr;  // the T* itself, so that a kind that is not a Component's base works too
  };
  static constexpr std::size_t kLookups = 4;

  template <class T>
  T* FindComponent() const {
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  void Remember(const void* key, const void* found) const {
    lookups[nextLookup] = {key, found};
    nextLookup = (nextLookup + 1) % kLookups;
  }

  explicit GameObject(std::string objectName);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInTree();  // after SetActive or a parent change: runs enable/disable callbacks

  Transform xform{*this};
  std::vector<std::unique_ptr<Component>> components;
  Scene* ownerScene = nullptr;
  bool activeFlag = true;
  bool activeInTree = false;
  std::int32_t engineIndex = -1;
  std::uint64_t stamp = 0;
  mutable Lookup lookups[kLookups];
  mutable std::size_t nextLookup = 0;
  void Restamp();  // also forgets the remembered look-ups
};

// Destroys an object (with its children) or a component at the end of this frame, or after `delay` seconds
// of scaled time. Asking twice is harmless.
void Destroy(Object* target, float delay = 0.0f);
// Keeps a root object (and its children) when scenes change.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInTree) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (int i = 0; i < xform.childCount(); ++i)
    if (T* t = xform.GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInTree) return;
  GetComponents<T>(out);
  for (int i = 0; i < xform.childCount(); ++i)
    xform.GetChild(i)->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &xform; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace hl
