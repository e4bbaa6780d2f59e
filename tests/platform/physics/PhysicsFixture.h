/*
 * Gives physics tests a stepping world, short builders for objects, and one text log. Box and
 * Ground create objects with colliders, Body adds a Rigidbody to such an object or to the parent
 * of several, and Listen attaches a PhysicsCallbackLog. All listeners of a test write to the same
 * vector, so the entries also show the order of callbacks between objects.
 */
#pragma once
// A fresh engine with a physics world, and builders for the bodies and ground the physics tests use.
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace hl {

// Writes every physics callback it receives as "<object>.<Callback>(<other object>)".
class PhysicsCallbackLog : public Component {
 public:
  // Not owned. Listen points it at the fixture's vector; while it is null, Write does nothing.
  std::vector<std::string>* log = nullptr;
  // Copies of enter and exit collisions in order of arrival, so front() is the first contact and
  // back() the latest event. Filled even when log is null.
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    collisions.push_back(c);
    Write("CollisionEnter", *c.collider);
  }
  void OnCollisionExit(const Collision& c) override {
    collisions.push_back(c);
    Write("CollisionExit", *c.collider);
  }

 private:
  void Write(const char* what, Collider& other) {
    if (log) log->push_back(gameObject()->name + "." + what + "(" + other.gameObject()->name + ")");
  }
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  std::vector<std::string> log;

  // One step is one engine frame. The tests count 0.02 s for each, so Step(50) is one second.
  void Step(int n = 1) { Frames(n); }

  GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size,
                  Transform* parent = nullptr) {
    // With a parent, pos is relative to it; without one it is a world position.
    GameObject* go = GameObject::Create(name, parent);
    if (parent)
      go->transform().SetLocalPosition(pos);
    else
      go->transform().SetPosition(pos);
    go->AddComponentWith<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
    return go;
  }
  Rigidbody* Body(GameObject* go, float mass = 1.0f, bool gravity = true) {
    return go->AddComponentWith<Rigidbody>([&](Rigidbody& rb) {
      rb.SetMass(mass);
      rb.useGravity = gravity;
    });
  }
  PhysicsCallbackLog* Listen(GameObject* go) {
    return go->AddComponentWith<PhysicsCallbackLog>([&](PhysicsCallbackLog& l) { l.log = &log; });
  }
  // A flat square of cells x cells quads (two triangles each), `cell` metres wide, centred on the origin,
  // with the given height function.
  template <class Height>
  GameObject* Ground(int cells, float cell, Height height, const std::string& name = "ground") {
    // Holds (cells + 1) * (cells + 1) vertices, row by row along z. 60 cells of 1 m give 3721
    // vertices from -30 to 30 and 7200 triangles.
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    float half = cells * cell * 0.5f;
    for (int z = 0; z <= cells; ++z)
      for (int x = 0; x <= cells; ++x) {
        float px = x * cell - half, pz = z * cell - half;
        v.emplace_back(px, height(px, pz), pz);
      }
    // Must match the order in which the vertices were pushed: with 20 cells a row has 21, so at(3,
    // 2) is 2 * 21 + 3 = 45.
    auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
      for (int x = 0; x < cells; ++x) {
        // Anticlockwise seen from above, so the faces point up.
        idx.insert(idx.end(),
                   {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
      }
    GameObject* go = GameObject::Create(name);
    // Moves both arrays out, so they must not be used after this call.
    go->AddComponentWith<MeshCollider>([&](MeshCollider& m) { m.SetMesh(std::move(v), std::move(idx)); });
    return go;
  }
  // The defaults give a 40 m square at y = 0, from -20 to 20.
  GameObject* FlatGround(int cells = 20, float cell = 2.0f) {
    return Ground(cells, cell, [](float, float) { return 0.0f; });
  }
};

}  // namespace hl
