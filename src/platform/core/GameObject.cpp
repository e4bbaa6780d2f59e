/*
 * Creates game objects through the engine, which owns them, and carries active-state changes down
 * the tree. Each object stores whether it is active together with its ancestors, and a change of
 * that stored value is what activates or deactivates its components in the engine. It also
 * forwards physics callbacks to components and searches the engine's object list by name or tag.
 */
#include "platform/core/GameObject.h"

#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace hl {
namespace {
Engine& RequireEngine() {
  Engine* e = Engine::Current();
  if (!e) {
    Debug::LogError("a game object was made with no engine running");
    std::abort();
  }
  return *e;
}
}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) { Restamp(); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = RequireEngine();
  // A child is created in its parent's scene; without a parent, the null scene makes the engine
  // use the active one.
  GameObject* go = engine.NewObject(std::move(name), parent ? parent->gameObject()->scene() : nullptr);
  if (parent) go->transform().SetParent(parent, false);
  return go;
}

void GameObject::SetActive(bool value) {
  if (activeFlag == value) return;
  activeFlag = value;
  RefreshActiveInTree();
}

// An object counts as active when its own flag is set, it is not being destroyed and its parent is
// active in the tree. Where the result does not change the walk stops, so switching on a child
// under an inactive parent runs no callbacks.
void GameObject::RefreshActiveInTree() {
  const Transform* p = xform.parent();
  bool now = activeFlag && !destroying && (!p || p->gameObject()->activeInTree);
  if (now == activeInTree) return;
  // Stored before the children are visited, because they read it from their parent.
  activeInTree = now;
  Engine& engine = RequireEngine();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (now) {
      engine.ComponentActivated(*c);
    } else {
      engine.ComponentDeactivated(*c);
      // Only switching off the object ends its components' step sequences here;
      // ComponentDeactivated by itself leaves them running.
      engine.Routines().StopAllOwnedBy(c);
    }
  }
  for (int i = 0; i < xform.childCount(); ++i) xform.GetChild(i)->gameObject()->RefreshActiveInTree();
}

// Must follow every change to the component list, or a cached lookup could still point to a freed
// component. The counter is shared by all objects, so no two of them carry the same stamp.
void GameObject::Restamp() {
  static std::uint64_t next = 0;  // objects are made and changed on the main thread only
  stamp = ++next;
  for (Lookup& l : lookups) l = Lookup{};
  nextLookup = 0;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner = this;
  components.push_back(std::move(component));
  Restamp();
  // The component is owned and listed before this call, as its Awake may run inside it. On an
  // inactive object it waits until RefreshActiveInTree activates it.
  if (activeInTree) RequireEngine().ComponentActivated(*c);
}

namespace {
// Disabled components are called too, as long as they are awake. The active flag is passed by
// value, so if one callback switches the object off, the remaining components still get theirs.
template <class F>
void SendToAwoken(const std::vector<std::unique_ptr<Component>>& list, bool active, F&& call) {
  if (!active) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (c->IsAwake() && !c->IsDestroying()) call(*c);
  }
}
}  // namespace

void GameObject::SendTriggerEnter(Collider& other) {
  SendToAwoken(components, activeInTree, [&](Component& c) { c.OnTriggerEnter(other); });
}
void GameObject::SendTriggerStay(Collider& other) {
  SendToAwoken(components, activeInTree, [&](Component& c) { c.OnTriggerStay(other); });
}
void GameObject::SendTriggerExit(Collider& other) {
  SendToAwoken(components, activeInTree, [&](Component& c) { c.OnTriggerExit(other); });
}
void GameObject::SendCollisionEnter(const Collision& collision) {
  SendToAwoken(components, activeInTree, [&](Component& c) { c.OnCollisionEnter(collision); });
}
void GameObject::SendCollisionExit(const Collision& collision) {
  SendToAwoken(components, activeInTree, [&](Component& c) { c.OnCollisionExit(collision); });
}

// Returns the first match in the engine's list, whose order changes when objects are removed, so
// among equal names the result is not fixed.
GameObject* GameObject::Find(std::string_view n) {
  for (const auto& o : RequireEngine().Objects())
    if (o->activeInTree && !o->destroying && o->name == n) return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  for (const auto& o : RequireEngine().Objects())
    if (o->activeInTree && !o->destroying && o->tag == t) return o.get();
  return nullptr;
}

void GameObject::FindGameObjectsWithTag(std::string_view t, std::vector<GameObject*>& out) {
  // Matches are appended; what the caller already had in the vector stays.
  for (const auto& o : RequireEngine().Objects())
    if (o->activeInTree && !o->destroying && o->tag == t) out.push_back(o.get());
}

void Destroy(Object* target, float delay) {
  if (Engine* e = Engine::Current()) e->RequestDestroy(target, delay);
}

void DontDestroyOnLoad(GameObject* object) {
  Engine* e = Engine::Current();
  if (!e || !object) return;
  // Scene membership moves with the whole tree, so the request is applied to the root.
  GameObject* root = object->transform().root()->gameObject();
  if (root != object) Debug::LogWarning("'", object->name, "' is kept across scene loads with its root object");
  e->MoveToScene(*root, e->KeepAliveScene());
}

}  // namespace hl
